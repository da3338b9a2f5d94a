// 2D colliders: point and ray queries against their world shapes, and trigger enter/exit.
#include <gtest/gtest.h>

#include "engine/object/world.h"
#include "engine/physics2d/physics2d.h"
#include "engine/runtime/frame_loop.h"
#include "engine/testing/engine_reset.h"

using namespace engine;

namespace {

class Physics2DTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetEngineForTests();
    // Comes after the reset, so that the physics is installed on a fresh engine for each test.
    Physics2D::install();
  }
  void TearDown() override { resetEngineForTests(); }
  template <class C>
  C* make(const std::string& name, Vec3 position, float rotation = 0, Vec3 scale = {1, 1, 1}) {
    SceneObject* o = World::get().createObject(name);
    // The object has no parent, so its world position is also its local one. The transform is
    // complete before the collider is added.
    o->transform()->setPosition(position);
    o->transform()->setLocalRotationZ(rotation);
    o->transform()->setLocalScale(scale);
    return o->addComponent<C>();
  }
};

TEST_F(Physics2DTest, PointQueriesFollowTheWorldTransform) {
  auto* box = make<BoxCollider2D>("box", {2, 0, 0}, 45, {2, 1, 1});  // 2 x 1, turned 45 degrees
  // The offset is in local units: scaled by 2 it is (0.5, 0), and turned by 45 degrees it is
  // (0.3536, 0.3536). The box's centre is then (2.3536, 0.3536), with half lengths 1 and 0.5 along
  // its turned axes.
  box->setOffset({0.25f, 0});
  auto* circle = make<CircleCollider2D>("circle", {-2, 0, 0}, 0, {1, 3, 1});  // radius 0.5 * 3
  auto* lShape = make<PolygonCollider2D>("L", {0, 3, 0});
  // The points are local and the object stands at y = 3, so the query (1.5, 4.5) is local (1.5,
  // 1.5). That is in the notch, because the upright arm ends at x = 1. The query (2, 3.5) is local
  // (2, 0.5), on the right edge, and counts as inside.
  lShape->setPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
  struct Case {
    const char* what;
    Collider2D* collider;
    Vec2 point;
    bool inside;
  } cases[] = {
      {"box centre (offset scaled and turned)", box, {2 + 0.3536f, 0.3536f}, true},
      {"box along its turned long axis", box, {2.9f, 0.9f}, true},
      {"box outside its short side", box, {2.6f, -0.6f}, false},
      {"box unturned corner lies outside", box, {3.2f, -0.4f}, false},
      {"circle, radius grows with the larger scale", circle, {-2, 1.45f}, true},
      {"circle, just outside", circle, {-2, 1.55f}, false},
      {"L, inside the long arm", lShape, {0.5f, 4.5f}, true},
      {"L, in the notch", lShape, {1.5f, 4.5f}, false},
      {"L, on an edge", lShape, {2, 3.5f}, true},
  };
  // The point (2.9, 0.9) is about 0.77 along the long axis from the box's centre, within 1. The
  // point (3.2, -0.4) would be inside the box before its turn, but lies about 1.13 across the
  // axis, beyond 0.5.
  for (auto& c : cases)
    EXPECT_EQ(c.collider->overlapPoint(c.point), c.inside) << c.what << " at (" << c.point.x << ", " << c.point.y << ")";
}

TEST_F(Physics2DTest, RayHitsEveryColliderUnderThePointNearestFirst) {
  // Created out of depth order, so the expected order can only come from sorting by distance. From
  // the origin at z = -10, front is at 9, middle at 12 and back at 15.
  auto* back = make<BoxCollider2D>("back", {0, 0, 5});
  auto* front = make<CircleCollider2D>("front", {0, 0, -1});
  auto* middle = make<BoxCollider2D>("middle", {0, 0, 2});
  make<BoxCollider2D>("aside", {3, 0, 0});
  make<BoxCollider2D>("behind-origin", {0, 0, -20});
  auto* off = make<BoxCollider2D>("disabled", {0, 0, 0});
  off->setEnabled(false);
  auto* hidden = make<BoxCollider2D>("inactive", {0, 0, 0});
  hidden->sceneObject()->setActive(false);
  Ray ray{{0.1f, 0.1f, -10}, {0, 0, 1}};

  struct Case {
    float maxDistance;
    // Zero means no limit, as the first case shows. A positive limit keeps the nearest hits.
    int maxHits;
    std::vector<Collider2D*> expected;
  } cases[] = {
      {100, 0, {front, middle, back}},
      {100, 2, {front, middle}},
      {13, 0, {front, middle}},
  };
  for (auto& c : cases) {
    auto hits = Physics2D::getRayIntersectionAll(ray, c.maxDistance, Physics2D::kAllLayers, c.maxHits);
    std::vector<Collider2D*> got;
    for (auto& h : hits) got.push_back(h.collider);
    EXPECT_EQ(got, c.expected) << "max distance " << c.maxDistance << ", max hits " << c.maxHits;
  }
  auto hits = Physics2D::getRayIntersectionAll(ray, 100);
  ASSERT_FALSE(hits.empty());
  EXPECT_FLOAT_EQ(hits[0].distance, 9);
}

TEST_F(Physics2DTest, LayerMaskFiltersQueries) {
  auto* a = make<BoxCollider2D>("a", {});
  auto* b = make<BoxCollider2D>("b", {});
  b->sceneObject()->setLayer(3);
  EXPECT_EQ(Physics2D::overlapPointAll({0, 0}), (std::vector<Collider2D*>{a, b}));
  // The mask has one bit for each layer, so 1 << 3 selects layer 3 alone and leaves out a, whose
  // layer was not changed.
  EXPECT_EQ(Physics2D::overlapPointAll({0, 0}, 1 << 3), (std::vector<Collider2D*>{b}));
}

TEST_F(Physics2DTest, ShapesOverlapEachOther) {
  auto* box = make<BoxCollider2D>("box", {0, 0, 0}, 45);
  auto* circle = make<CircleCollider2D>("circle", {1.1f, 0, 0});
  // The circle starts at 1.3 - 0.5 = 0.8, beyond the 0.707 that the turned box reaches. The two
  // circles overlap, as their centres are only 0.2 apart.
  auto* farCircle = make<CircleCollider2D>("far", {1.3f, 0, 0});
  auto* tri = make<PolygonCollider2D>("tri", {0.9f, 0.9f, 0});
  tri->setPoints({{0, 0}, {1, 0}, {0, 1}});
  EXPECT_TRUE(box->overlaps(*circle)) << "the turned box reaches 0.707 along x; the circle starts at 0.6";
  EXPECT_FALSE(box->overlaps(*farCircle));
  EXPECT_TRUE(circle->overlaps(*farCircle));
  EXPECT_FALSE(box->overlaps(*tri)) << "the triangle's corner stops short of the turned box's edge";
  // The box's edge facing this corner is 0.5 from the centre. At (0.9, 0.9) the corner is about
  // 1.27 away, and at (0.3, 0.3) about 0.42, which puts it inside.
  tri->transform()->setPosition({0.3f, 0.3f, 0});
  EXPECT_TRUE(box->overlaps(*tri));
}

// Records the trigger calls of its object as "enter:other" / "exit:other".
class TriggerSpy : public Behaviour, public TriggerHandler2D {
 public:
  // Written through without a null check, so a test sets it before the first call can arrive.
  std::vector<std::string>* log = nullptr;
  void onTriggerEnter2D(Collider2D& other) override { log->push_back(objectName() + " enter " + other.objectName()); }
  void onTriggerExit2D(Collider2D& other) override { log->push_back(objectName() + " exit " + other.objectName()); }
};

TEST_F(Physics2DTest, TriggerEnterAndExitReachBothObjects) {
  // One log for the three spies, so the order of calls between objects is checked as well as the
  // calls themselves.
  std::vector<std::string> log;
  auto* area = make<BoxCollider2D>("area", {0, 0, 0});
  // Only the area is a trigger. One trigger in a pair is enough for both objects to be told.
  area->setIsTrigger(true);
  area->sceneObject()->addComponent<TriggerSpy>()->log = &log;
  auto* item = make<CircleCollider2D>("item", {5, 0, 0});
  item->sceneObject()->addComponent<TriggerSpy>()->log = &log;
  auto* wall = make<BoxCollider2D>("wall", {5, 0, 0});  // solid: no triggers with the solid item
  wall->sceneObject()->addComponent<TriggerSpy>()->log = &log;

  // Each step moves the item, runs a frame and lists the calls that frame made.
  struct Step {
    const char* what;
    std::function<void()> act;
    std::vector<std::string> calls;
  } steps[] = {
      {"apart", [] {}, {}},
      {"moves in", [&] { item->transform()->setPosition({0.5f, 0, 0}); }, {"area enter item", "item enter area"}},
      {"stays in", [&] { item->transform()->setPosition({0.2f, 0, 0}); }, {}},
      {"moves out", [&] { item->transform()->setPosition({3, 0, 0}); }, {"area exit item", "item exit area"}},
      {"back in", [&] { item->transform()->setPosition({0, 0, 0}); }, {"area enter item", "item enter area"}},
      {"item's collider disabled", [&] { item->setEnabled(false); }, {"area exit item", "item exit area"}},
      {"enabled again", [&] { item->setEnabled(true); }, {"area enter item", "item enter area"}},
            // The area's collider goes first, while its object can still hear.
      {"area destroyed", [&] { destroyImmediate(area->sceneObject()); }, {"area exit item", "item exit area"}},
  };
  for (auto& s : steps) {
    // Cleared before the act, so calls made by the act itself count for the step along with those
    // of the frame.
    log.clear();
    s.act();
    FrameLoop::get().runFrame(1.0f / 60);
    EXPECT_EQ(log, s.calls) << s.what;
  }
}

TEST_F(Physics2DTest, ADisabledBehaviourHearsNoTriggers) {
  std::vector<std::string> log;
  auto* area = make<BoxCollider2D>("area", {});
  area->setIsTrigger(true);
  auto* spy = area->sceneObject()->addComponent<TriggerSpy>();
  spy->log = &log;
  // Disabled before the first frame, so the pair is already overlapping when it is first looked
  // at. Only the behaviour is off; the area's collider stays enabled.
  spy->setEnabled(false);
  make<BoxCollider2D>("item", {});
  FrameLoop::get().runFrame(1.0f / 60);
  EXPECT_TRUE(log.empty());
}

}  // namespace
