/*
 * Checks which lifecycle callbacks reach a component, and in what order, as objects are created,
 * switched on and off, and destroyed. Spy components append their callbacks to a journal shared by
 * the tests, and each test compares that journal with an exact list. The fixture's frame() runs
 * the World's phases by hand: starts, updates, late updates, then the queued destroys. Activation
 * callbacks are journalled at the call that causes them, while start and update wait for a frame.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/object/world.h"
#include "spy.h"
#include "engine/testing/engine_reset.h"

using namespace engine;
using enginetest::journal;
using enginetest::Spy;

namespace {

class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override {
    resetEngineForTests();
    journal().clear();
  }
  void TearDown() override { resetEngineForTests(); }
  World& world = World::get();
  // One frame of the lifecycle parts of the loop.
  void frame() {
    // The order of these calls is what the expected lists rest on. Starts come first, so a new
    // component is started before its first update; destroys come last, so an object queued
    // earlier still gets its update in that frame.
    world.runStarts();
    world.runUpdate();
    world.runLateUpdate();
    world.flushDestroys();
  }
};

struct Sequence {
  const char* name;
  // The steps receive the world and the frame function as arguments, because the table's lambdas
  // capture nothing and cannot reach the fixture.
  std::function<void(World&, std::function<void()> frame)> run;
  std::vector<std::string> expected;
};

TEST_F(Lifecycle, SequencesProduceCallbacksInOrder) {
  const Sequence cases[] = {
      {"created active: awake, onEnable, then start before the first update",
       [](World& w, auto frame) {
         w.createObject("A")->addComponent<Spy>();
         frame();
       },
       {"A.awake", "A.onEnable", "A.start", "A.update"}},
      {"created inactive: nothing until activated",
       [](World& w, auto frame) {
         auto* a = w.createObject("A");
         a->setActive(false);
         a->addComponent<Spy>();
         frame();
         // The marker separates the two halves: nothing stands before it in the expected list, so
         // the first frame called nothing on the inactive object.
         journal().push_back("--");
         a->setActive(true);
         frame();
       },
       {"--", "A.awake", "A.onEnable", "A.start", "A.update"}},
      {"deactivate and reactivate: no second awake or start",
       [](World& w, auto frame) {
         auto* a = w.createObject("A");
         a->addComponent<Spy>();
         frame();
         a->setActive(false);
         // This frame passes while the object is inactive, which is why onDisable and onEnable
         // stand side by side with no update between them.
         frame();
         a->setActive(true);
         frame();
       },
       {"A.awake", "A.onEnable", "A.start", "A.update", "A.onDisable", "A.onEnable", "A.update"}},
      {"disabled component on an active object: awake only, start when enabled",
       [](World& w, auto frame) {
         auto* a = w.createObject("A");
         // The object is inactive while the Spy is added, so the Spy can be disabled before it
         // ever wakes. Activation then gives awake alone, and onEnable, start and update follow
         // once it is enabled.
         a->setActive(false);
         auto* s = a->addComponent<Spy>();
         s->setEnabled(false);
         a->setActive(true);
         frame();
         s->setEnabled(true);
         frame();
       },
       {"A.awake", "A.onEnable", "A.start", "A.update"}},
      {"parent activation wakes active children after the parent",
       [](World& w, auto frame) {
         auto* p = w.createObject("P");
         p->setActive(false);
         p->addComponent<Spy>();
         auto* c = w.createObject("C", p);
         c->addComponent<Spy>();
         auto* hidden = w.createObject("H", p);
         // H is switched off by its own flag, so activating P does not reach it and no H entry
         // appears in the list.
         hidden->setActive(false);
         hidden->addComponent<Spy>();
         p->setActive(true);
         frame();
       },
       {"P.awake", "P.onEnable", "C.awake", "C.onEnable", "P.start", "C.start", "P.update", "C.update"}},
      {"deferred destroy of a hierarchy: disables first, then destroys, at the end of the frame",
       [](World& w, auto frame) {
         auto* p = w.createObject("P");
         p->addComponent<Spy>();
         w.createObject("C", p)->addComponent<Spy>();
         frame();
         journal().clear();
         // Only queues the destroy. Both objects are updated once more, then the whole hierarchy
         // is disabled before the first onDestroy.
         w.destroy(p);
         journal().push_back("queued");
         frame();
       },
       {"queued", "P.update", "C.update", "P.onDisable", "C.onDisable", "P.onDestroy", "C.onDestroy"}},
      {"destroy of a never-activated object calls nothing",
       [](World& w, auto frame) {
         auto* a = w.createObject("A");
         // The Spy never woke, so there is no awake or onEnable to be matched by onDisable and
         // onDestroy.
         a->setActive(false);
         a->addComponent<Spy>();
         w.destroy(a);
         frame();
       },
       {}},
      {"destroying a component alone",
       [](World& w, auto frame) {
         auto* a = w.createObject("A");
         auto* s = a->addComponent<Spy>();
         frame();
         journal().clear();
         w.destroy(s);
         frame();
       },
       {"A.update", "A.onDisable", "A.onDestroy"}},
  };
  for (auto& c : cases) {
    World::get().reset();
    // Cleared after the reset, so that callbacks from tearing down the previous case's objects
    // cannot leak into this one.
    journal().clear();
    c.run(world, [this] { frame(); });
    EXPECT_EQ(journal(), c.expected) << c.name;
  }
}

TEST_F(Lifecycle, RefReadsNullOnceDestroyedAndNotBefore) {
  auto* a = world.createObject("A");
  auto* spy = a->addComponent<Spy>();
  Ref<SceneObject> ro(a);
  Ref<Spy> rs(spy);
  // A Ref converted to the base type must follow the same component, and reads null together with
  // the original.
  Ref<Component> asBase = rs;
  world.destroy(a);
  EXPECT_TRUE(ro) << "destroy is deferred to the end of the frame";
  world.flushDestroys();
  EXPECT_FALSE(ro);
  EXPECT_EQ(rs, nullptr);
  EXPECT_EQ(asBase, nullptr);
}

TEST_F(Lifecycle, DestroyImmediateRunsCallbacksAtOnce) {
  auto* a = world.createObject("A");
  a->addComponent<Spy>();
  Ref<SceneObject> ref(a);
  world.destroyImmediate(a);
  EXPECT_FALSE(ref);
  // No frame has run, so the list has neither start nor update.
  EXPECT_EQ(journal(), (std::vector<std::string>{"A.awake", "A.onEnable", "A.onDisable", "A.onDestroy"}));
}

// Callbacks that create or destroy objects while the world walks its lists.
class Spawner : public Behaviour {
 public:
  void start() override { World::get().createObject("Spawned")->addComponent<Spy>(); }
  void update() override {
    // The destroy is queued, so the object still exists when this update returns and goes when the
    // frame flushes its destroys.
    if (++frames == 2) World::get().destroy(sceneObject());
  }
  int frames = 0;
};

TEST_F(Lifecycle, ObjectsCreatedDuringStartStartInTheSamePassAndSelfDestroyIsSafe) {
  Ref<SceneObject> s(world.createObject("S"));
  s->addComponent<Spawner>();
  frame();
  frame();
  EXPECT_FALSE(s);
  // Frame one wakes, starts and updates Spawned. Frame two updates it again and then removes S,
  // which leaves Spawned alive with two updates.
  EXPECT_EQ(journal(), (std::vector<std::string>{"Spawned.awake", "Spawned.onEnable", "Spawned.start",
                                                 "Spawned.update", "Spawned.update"}));
}

TEST_F(Lifecycle, ApplicationNotificationsReachEnabledBehaviours) {
  struct AppSpy : Behaviour {
    std::vector<std::string> got;
    void onApplicationPause(bool p) override { got.push_back(p ? "pause" : "resume"); }
    void onApplicationFocus(bool f) override { got.push_back(f ? "focus" : "blur"); }
    void onApplicationQuit() override { got.push_back("quit"); }
  };
  auto* on = world.createObject("On")->addComponent<AppSpy>();
  auto* offObj = world.createObject("Off");
  auto* off = offObj->addComponent<AppSpy>();
  // Deactivated after the component was added, so it had been enabled once and still must hear
  // nothing now.
  offObj->setActive(false);
  world.sendApplicationPause(true);
  world.sendApplicationFocus(false);
  world.sendApplicationQuit();
  EXPECT_EQ(on->got, (std::vector<std::string>{"pause", "blur", "quit"}));
  EXPECT_TRUE(off->got.empty());
}

}  // namespace
