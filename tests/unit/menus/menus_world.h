#pragma once
// The menus played through the real frame loop and input path: the level world (a fresh save
// folder, the real level table) with the director booted on a test launch class (the persistent
// UI canvas, the game's input module, the audio manager), the scripted input backend on a touch
// device, the canvas layout, tweens and state machines, the achievement manager listening as the
// start-up leaves it, and level "s1" being played in place. Scenes are the game's own files
// copied in (useScene) or small ones written by the test.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/director/ot_director.h"
#include "engine/canvas/canvas_setup.h"
#include "engine/fsm/fsm_install.h"
#include "engine/input/input.h"
#include "engine/input/input_setup.h"
#include "engine/object/scene_object.h"
#include "engine/platform/platform.h"
#include "engine/render/sprite.h"
#include "engine/pointer/pointer_script_commands.h"
#include "engine/tween/tween.h"
#include "level_fixture.h"
#include "menus/achievements/achievement_mgr.h"
#include "ui/ot_ui_canvas.h"

namespace menus_test {

class MenusTestLaunch : public OTLaunchApp {
 public:
  void StartUp() override {}
};

class MenusWorld : public game_test::LevelWorld {
 protected:
  void SetUp() override {
    LevelWorld::SetUp();
    AchievementMgr::ResetForTests();
    engine::platform::setLanguageOverride("en");
    engine::Input::setDeviceCapabilities(true, false);
    ASSERT_TRUE(engine::installCanvas());
    ASSERT_TRUE(engine::installTweens());
    ASSERT_TRUE(engine::installStateMachines());
    ASSERT_TRUE(engine::installInput("scripted", {}));
    registerModuleClass<MenusTestLaunch>("MenusTests", "MenusTestLaunch", "OTLaunchApp");
    bootDirector("MenusTests", "MenusTestLaunch");
    AchievementMgr::SP().Init();
    LevelManager::SP().Init(std::make_unique<game_test::StayCommand>());
    LevelManager::SP().CreateLevel("s1");
  }
  void TearDown() override {
    AchievementMgr::ResetForTests();
    engine::platform::setLanguageOverride("");
    LevelWorld::TearDown();
  }

  // The game's scene file of that name, for loading by name.
  void useScene(const std::string& name) {
    std::filesystem::copy_file(std::string(OT_TEST_ASSETS "/Scenes/") + name + ".json", root / "Scenes" / (name + ".json"),
                               std::filesystem::copy_options::overwrite_existing);
  }
  // Loads a scene the way the game does (next frame) and runs the frames that start it.
  void open(const std::string& scene) {
    OTDirector::SP()->LoadScene(scene);
    frames(2);
  }
  void frames(int n, float dt = 0.02f) {
    for (int i = 0; i < n; ++i) frame(dt);
  }

  // A finger taps the object's centre: down in one frame, up in the next.
  void tap(const std::string& path) {
    engine::SceneObject* target = find(path);
    ASSERT_TRUE(target) << "no object " << path;
    auto at = engine::screenPointOf(*target);
    ASSERT_TRUE(at) << path << " is not on screen";
    engine::Input::queueEvent({engine::InputEvent::Kind::TouchDown, 0, *at, {}, engine::KeyCode::None});
    frame();
    engine::Input::queueEvent({engine::InputEvent::Kind::TouchUp, 0, *at, {}, engine::KeyCode::None});
    frame();
  }
  // An object of the active scene or of the persistent ones ("OTUICanvas/...").
  static engine::SceneObject* find(const std::string& path) { return engine::World::get().findByPath(path); }
  static engine::SceneObject* uiCanvas() { return OTDirector::SP()->UICanvas()->sceneObject(); }

  // Both tables the achievements read, from JSON texts.
  static void useTables(const std::string& achievements, const std::string& levelItems) {
    ASSERT_TRUE(AchievementMapCfgMgr::SP().Init(achievements));
    ASSERT_TRUE(LevelItemCfgMgr::SP().Init(levelItems));
  }
  // The picture a sprite was loaded from, by file name without its extension ("" for none).
  static std::string pictureOf(const std::shared_ptr<engine::Sprite>& sprite) {
    return sprite ? std::filesystem::path(sprite->name()).stem().string() : "";
  }
  // The save file as a restart would read it.
  UserData saved() const {
    auto data = OTReadUserDataFile((root / "data" / BNUserDataManager::SP().DataName()).string(),
                                   engine::platform::applicationIdentifier());
    EXPECT_TRUE(data) << (data ? "" : data.error());
    return data ? data.value() : UserData{};
  }
};

}  // namespace menus_test
