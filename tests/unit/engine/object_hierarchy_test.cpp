/*
 * Checks how scene objects form a tree and how their transforms, activity and lookups follow from
 * it. Each test builds its objects in the one shared World, changes parents or order through
 * Transform, then reads the result back from SceneObject or World. The fixture resets the engine
 * before and after each test, so plain object pointers last for one test body. Where callbacks
 * matter, a Spy component writes them to a shared journal.
 */
#include <gtest/gtest.h>

#include "engine/object/world.h"
#include "spy.h"
#include "engine/testing/engine_reset.h"

using namespace engine;

namespace {

class Hierarchy : public ::testing::Test {
 protected:
  void SetUp() override { resetEngineForTests(); }
  void TearDown() override { resetEngineForTests(); }
  // Bound when the fixture is constructed, before SetUp runs, so the reference has to stay good
  // across a reset.
  World& world = World::get();
};

// The tolerance absorbs float rounding, since the sine and cosine of a turn by 90 degrees do not
// come out as exact values.
void expectNear(Vec3 a, Vec3 b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-4) << what;
  EXPECT_NEAR(a.y, b.y, 1e-4) << what;
  EXPECT_NEAR(a.z, b.z, 1e-4) << what;
}

TEST_F(Hierarchy, WorldPositionComposesScaleRotationAndTranslation) {
  auto* p = world.createObject("P");
  p->transform()->setLocalPosition({10, 0, 0});
  p->transform()->setLocalRotationZ(90);
  p->transform()->setLocalScale({2, 2, 1});
  auto* c = world.createObject("C", p);
  c->transform()->setLocalPosition({1, 0, 0});
  // The child's (1, 0) is scaled to (2, 0), turned by 90 degrees to (0, 2), then moved by the
  // parent's (10, 0) to (10, 2).
  expectNear(c->transform()->position(), {10, 2, 0}, "child of rotated, scaled parent");
  c->transform()->setPosition({10, 4, 0});
  // The same steps undone in reverse: (10, 4) less (10, 0) is (0, 4), turned back it is (4, 0),
  // and halved it is (2, 0).
  expectNear(c->transform()->localPosition(), {2, 0, 0}, "world position set back through the parent");
}

TEST_F(Hierarchy, SetParentKeepsWorldPlacementOrLocalValues) {
  auto* p = world.createObject("P");
  p->transform()->setLocalPosition({5, 5, 0});
  auto* a = world.createObject("A");
  a->transform()->setLocalPosition({1, 1, 0});
  auto* b = world.createObject("B");
  b->transform()->setLocalPosition({1, 1, 0});
  // With true, the local position must become (-4, -4) for the object to stay at world (1, 1)
  // under a parent at (5, 5). With false, local (1, 1) is kept and the world position becomes (6,
  // 6).
  a->transform()->setParent(p->transform(), true);
  b->transform()->setParent(p->transform(), false);
  expectNear(a->transform()->position(), {1, 1, 0}, "world position stays");
  expectNear(b->transform()->position(), {6, 6, 0}, "local values stay");
  EXPECT_EQ(p->childCount(), 2u);
  EXPECT_EQ(world.activeScene().rootObjects().size(), 1u);
}

TEST_F(Hierarchy, SiblingIndexReordersChildren) {
  auto* p = world.createObject("P");
  for (const char* n : {"a", "b", "c"}) world.createObject(n, p);
  // Moving c to the front gives c, a, b, so a now has index 1. Sending c to the end below restores
  // a, b, c.
  p->child(2)->transform()->setSiblingIndex(0);
  EXPECT_EQ(p->child(0)->name(), "c");
  EXPECT_EQ(p->child(1)->transform()->siblingIndex(), 1);
  p->child(0)->transform()->setAsLastSibling();
  EXPECT_EQ(p->child(2)->name(), "c");
}

TEST_F(Hierarchy, ReparentUnderInactiveParentDisables) {
  enginetest::journal().clear();
  auto* hidden = world.createObject("Hidden");
  hidden->setActive(false);
  auto* a = world.createObject("A");
  a->addComponent<enginetest::Spy>();
  // Only the parent changes here. The object's own active flag stays true, but the inactive parent
  // makes it inactive in the hierarchy, which disables its Spy.
  a->transform()->setParent(hidden->transform());
  EXPECT_FALSE(a->activeInHierarchy());
  EXPECT_TRUE(a->activeSelf());
  EXPECT_EQ(enginetest::journal().back(), "A.onDisable");
}

TEST_F(Hierarchy, FindByTagPathAndComponents) {
  auto* cam = world.createObject("Main Camera");
  cam->setTag("MainCamera");
  auto* box = world.createObject("StageBtnBox");
  auto* next = world.createObject("BtnNextStage", box);
  auto* spy = next->addComponent<enginetest::Spy>();
  auto* off = world.createObject("Off", box);
  off->setActive(false);
  auto* offSpy = off->addComponent<enginetest::Spy>();

  EXPECT_EQ(world.findWithTag("MainCamera"), cam);
  EXPECT_EQ(world.findWithTag("Nothing"), nullptr);
  EXPECT_EQ(world.findByPath("StageBtnBox/BtnNextStage"), next);
  EXPECT_EQ(world.findByPath("StageBtnBox/Off"), off) << "paths find inactive objects";
  EXPECT_EQ(world.findByPath("StageBtnBox/Missing"), nullptr);
  EXPECT_EQ(box->find("BtnNextStage"), next);
  EXPECT_EQ(next->path(), "StageBtnBox/BtnNextStage");
  EXPECT_EQ(box->getComponentInChildren<enginetest::Spy>(), spy);
  EXPECT_EQ(box->getComponentsInChildren<enginetest::Spy>().size(), 1u);
  // Inactive objects are left out unless true is passed, so the Spy on Off is counted only here.
  EXPECT_EQ(box->getComponentsInChildren<enginetest::Spy>(true).size(), 2u);
  // The search starts at the object itself, so Off's own Transform is found before the one of its
  // parent.
  EXPECT_EQ(off->getComponentInParent<Transform>(), off->transform());
  EXPECT_EQ(offSpy->getComponent<enginetest::Spy>(), offSpy);
}

TEST_F(Hierarchy, PersistentObjectsSurviveSceneReplacement) {
  auto* keep = world.createObject("Keep");
  auto* child = world.createObject("Child", keep);
  auto* drop = world.createObject("Drop");
  // The Refs can tell afterwards whether their objects still exist, which the plain pointers
  // cannot.
  Ref<SceneObject> k(keep), c(child), d(drop);
  child->setPersistent();  // marks the whole root
  EXPECT_TRUE(keep->persistent());
  world.replaceActiveScene("Next");
  EXPECT_TRUE(k);
  EXPECT_TRUE(c);
  EXPECT_FALSE(d);
  EXPECT_EQ(world.findByPath("Keep/Child"), child);
}

}  // namespace
