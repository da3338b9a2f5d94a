#pragma once
// A throw-away resource and scene folder for booting the director: each test writes the engine
// configuration it needs, the real UI canvas template is copied in, and scenes are small files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/director/ot_director.h"
#include "core/event_manager.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/object/world.h"
#include "engine/runtime/frame_loop.h"
#include "engine/runtime/routine.h"
#include "engine/runtime/time.h"
#include "engine/scene/project_settings.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "framework_reset.h"

namespace director_test {

// Counts its StartUp calls; registered in the module "Tests".
class TestLaunch : public OTLaunchApp {
 public:
  static inline int startUps = 0;
  void StartUp() override { ++startUps; }
};

// A class of the module that is not a launch class.
class NotALaunch : public engine::Object {};

// A launch configuration naming TestLaunch, plus `extra` fields (JSON object text without braces).
inline std::string configWith(const std::string& extra = "") {
  return std::string(R"({"m_AssemblyName": "Tests", "m_LaunchClassName": "TestLaunch")") +
         (extra.empty() ? "" : ", " + extra) + "}";
}

class DirectorWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    resetFrameworkForTests();
    namespace fs = std::filesystem;
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : name)
      if (c == '/') c = '_';  // parameterised tests are named "Test/Case"
    root = fs::temp_directory_path() / ("ot_director_" + name);
    fs::remove_all(root);
    fs::create_directories(root / "Resources");
    fs::create_directories(root / "Scenes");
    fs::copy_file(OT_TEST_ASSETS "/Resources/OTUICanvas.json", root / "Resources" / "OTUICanvas.json");
    engine::Resources::setRoot((root / "Resources").string());
    engine::SceneManager::setSceneFolder((root / "Scenes").string());
    engine::ProjectSettings settings;
    settings.sortingLayers = {"Default", "OTUILayer"};
    engine::ProjectSettings::setCurrent(settings);
    registerModuleClass<TestLaunch>("Tests", "TestLaunch", "OTLaunchApp");
    registerModuleClass<NotALaunch>("Tests", "NotALaunch", "");
    TestLaunch::startUps = 0;
    writeScene("Room", R"({"name": "Main Camera", "tag": "MainCamera",
                          "components": [{"type": "Transform", "position": [1, 2, -3]}, {"type": "Camera"}]})");
  }
  void TearDown() override {
    resetFrameworkForTests();
    std::filesystem::remove_all(root);
  }

  void writeResource(const std::string& name, const std::string& text) {
    std::ofstream(root / "Resources" / (name + ".json")) << text;
  }
  void writeScene(const std::string& name, const std::string& objects) {
    std::ofstream(root / "Scenes" / (name + ".json")) << "{\"objects\": [" << objects << "]}";
  }
  // Boots with the given configuration text.
  void boot(const std::string& config = configWith()) {
    writeResource("OTEngineConfig", config);
    OTDirector::Initialize();
  }
  void frame(float dt = 0.02f) {
    engine::Input::beginFrame(dt);
    engine::FrameLoop::get().runFrame(dt);
  }

  std::filesystem::path root;
};

}  // namespace director_test
