#pragma once
// Shared by the state-machine tests: a fixture with a clean world, objects built from JSON
// written in the test, and a spy action that records its callbacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/fsm/fsm_install.h"
#include "engine/fsm/state_machine_component.h"
#include "engine/object/registry.h"
#include "engine/object/world.h"
#include "engine/platform/json.h"
#include "engine/runtime/frame_loop.h"
#include "engine/runtime/time.h"
#include "engine/scene/object_loader.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "engine/testing/engine_reset.h"
#include "engine/tween/tween.h"

namespace fsmtest {

inline std::vector<std::string>& calls() {
  static std::vector<std::string> c;
  return c;
}

class FsmTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::resetEngineForTests();
    engine::Resources::setRoot(OT_TEST_ASSETS "/Resources");
    engine::SceneManager::setSceneFolder(OT_TEST_ASSETS "/Scenes");
    ASSERT_TRUE(engine::installTweens());
    ASSERT_TRUE(engine::installStateMachines());
    calls().clear();
  }
  void TearDown() override { engine::resetEngineForTests(); }

  // Builds one object (and its children) from JSON and wakes it; fails the test on error.
  engine::SceneObject* build(const std::string& json) {
    auto parsed = engine::parseJson(json, "test");
    EXPECT_TRUE(parsed) << (parsed ? "" : parsed.error());
    if (!parsed) return nullptr;
    engine::ObjectTemplate t{"test", "test.json", parsed.value()};
    auto built = engine::ObjectLoader::instantiate(t);
    EXPECT_TRUE(built) << (built ? "" : built.error());
    return built ? built.value() : nullptr;
  }
  // The error of a build that must fail.
  std::string buildError(const std::string& json) {
    auto parsed = engine::parseJson(json, "test");
    if (!parsed) return parsed.error();
    engine::ObjectTemplate t{"test", "test.json", parsed.value()};
    auto built = engine::ObjectLoader::instantiate(t);
    return built ? std::string("(built)") : built.error();
  }
  static engine::StateMachine& fsm(engine::SceneObject* o, const std::string& name = "") {
    auto* c = engine::StateMachineComponent::find(o, name);
    EXPECT_NE(c, nullptr) << "no machine " << name;
    return c->machine();
  }
  static void frames(int n = 1, float dt = 1.0f / 60) {
    for (int i = 0; i < n; ++i) engine::FrameLoop::get().runFrame(dt);
  }
};

// The fixture with a test action of the file registered (as Action::kClassName) before each test.
template <class Action>
class FsmTestWith : public FsmTest {
 protected:
  void SetUp() override {
    engine::registerClass<Action>(Action::kClassName, "FsmStateAction");
    FsmTest::SetUp();
  }
};

// A machine with one object around it: {"name": ..., "stateMachines": [machine]}.
inline std::string objectWith(const std::string& machine, const std::string& name = "Obj") {
  return R"({"name": ")" + name + R"(", "stateMachines": [)" + machine + "]}";
}

}  // namespace fsmtest
