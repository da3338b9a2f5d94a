#pragma once
// The game as the player boots it, headless: the real resources and engine configuration (so the
// real start-up runs, with the steps the menus give it), the scripted input backend as a finger
// on a touch device or as a plain mouse, the state machines, a save folder of each test's own,
// and the fixture rooms of tests/data/menus/special as the scene folder. Frames run the real
// frame loop, whose late update does the director's end-of-frame work (bus, scheduler, saves).
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>

#include "core/director/ot_director.h"
#include "engine/canvas/canvas_setup.h"
#include "engine/fsm/fsm_install.h"
#include "engine/input/input.h"
#include "engine/input/input_setup.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/platform/platform.h"
#include "engine/pointer/pointer_script_commands.h"
#include "engine/runtime/frame_loop.h"
#include "engine/scene/project_settings.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "framework_reset.h"
#include "menus/hexagon/gn_drag_manager.h"
#include "menus/hexagon/hexagon_manager.h"
#include "scripted_pointer.h"

namespace menus_test {

using testsupport::Pointer;

class BootedGame : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : name)
      if (c == '/') c = '_';
    dataFolder = fs::temp_directory_path() / ("ot_menus_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(dataFolder);
    boot();
  }
  void TearDown() override {
    shutDown();
    std::filesystem::remove_all(dataFolder);
  }

  // A fresh process up to its first scene: everything reset, the layers installed, the director
  // booted (which runs the game's start-up). The save folder stays, as on a phone.
  void boot() {
    resetAll();
    engine::Resources::setRoot(OT_TEST_ASSETS "/Resources");
    engine::SceneManager::setSceneFolder(OT_TEST_DATA "/menus/special");
    engine::platform::setDataFolder(dataFolder.string());
    auto settings = engine::ProjectSettings::load();
    ASSERT_TRUE(settings) << settings.error();
    engine::ProjectSettings::setCurrent(settings.value());
    engine::InputOptions options;
    options.plainMouse = pointer() == Pointer::Mouse;
    ASSERT_TRUE(engine::installInput("scripted", options));
    ASSERT_TRUE(engine::installStateMachines());
    ASSERT_TRUE(engine::installCanvas());
    logSink = engine::log::addSink([this](engine::LogLevel, const std::string& line) { logLines.push_back(line); });
    OTDirector::Initialize();
  }
  // The process ends: nothing of it stays but the save folder.
  void shutDown() {
    if (logSink) engine::log::removeSink(logSink);
    logSink = 0;
    resetAll();
  }
  // Opens a fixture room and runs its first frame (the components start there).
  void open(const std::string& scene) {
    ASSERT_TRUE(engine::SceneManager::loadSceneNow(scene)) << scene;
    ASSERT_EQ(engine::SceneManager::activeScene().name, scene);
    frame();
  }

  static void frame(float dt = 1.0f / 60) { engine::FrameLoop::get().runFrame(dt); }
  static void frames(int n, float dt = 1.0f / 60) {
    for (int i = 0; i < n; ++i) frame(dt);
  }

  // How the player points; parameterised fixtures override it.
  virtual Pointer pointer() const { return Pointer::Touch; }

  // The pointer goes down, moves or comes up at a screen point, then one frame runs.
  void press(engine::Vec2 at) { point(engine::InputEvent::Kind::TouchDown, at); }
  void moveTo(engine::Vec2 at) { point(engine::InputEvent::Kind::TouchMove, at); }
  void release(engine::Vec2 at) { point(engine::InputEvent::Kind::TouchUp, at); }
  void tap(engine::Vec2 at) {
    press(at);
    release(at);
  }
  void tap(const std::string& path) { tap(screenPointOf(path)); }

  // The screen point of an object of the scene ("Lock/Key4").
  static engine::Vec2 screenPointOf(const std::string& path) {
    engine::SceneObject* o = object(path);
    std::optional<engine::Vec2> at = o ? engine::screenPointOf(*o) : std::nullopt;
    EXPECT_TRUE(at) << "no screen point of " << path;
    return at.value_or(engine::Vec2{});
  }
  static engine::SceneObject* object(const std::string& path) { return engine::findScriptObject("@" + path); }

  // How many lines of the log since boot contain `text`.
  int logged(const std::string& text) const {
    int n = 0;
    for (const std::string& line : logLines) n += line.find(text) != std::string::npos;
    return n;
  }

  std::filesystem::path dataFolder;
  std::vector<std::string> logLines;

 private:
  static void resetAll() {
    resetFrameworkForTests();
    HexagonManager::ResetForTests();
    GnDragManager::ResetForTests();
  }
  void point(engine::InputEvent::Kind touchKind, engine::Vec2 at) {
    testsupport::queuePointerEvent(pointer(), touchKind, at);
    frame();
  }
  int logSink = 0;
};

// The same world over both ways of pointing.
class BootedGamePaths : public BootedGame, public ::testing::WithParamInterface<Pointer> {
 protected:
  Pointer pointer() const override { return GetParam(); }
};

}  // namespace menus_test
