#pragma once
// Level select headless with the real input module: the scripted input backend, an event system
// with the game's input module, the canvas layer, the stage atlas, a level table (a fixture's),
// the progress in a save folder of the test's own, and a scene folder the test fills (level
// select, and small stand-ins for the scenes it leads to). Pointer helpers play a finger on a
// touch device or the plain mouse, frame by frame.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/event_manager.h"
#include "core/execute_mgr.h"
#include "core/schedule.h"
#include "data/level_cfg.h"
#include "data/user_data_manager.h"
#include "engine/canvas/canvas_setup.h"
#include "engine/input/input.h"
#include "engine/input/input_setup.h"
#include "engine/object/scene_object.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/platform/platform.h"
#include "engine/pointer/event_system.h"
#include "engine/runtime/frame_loop.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "framework_reset.h"
#include "game/common/bn_atlas_manager.h"
#include "game/flow/level_manager.h"
#include "menus/stage_select/mz_page_view.h"
#include "menus/stage_select/mz_stage_scene.h"
#include "menus/stage_select/stage_scene.h"
#include "ui/ot_input_module.h"

namespace stage_test {

namespace fs = std::filesystem;

inline std::string readFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The object at `path` in the active scene ("Root/Child/…"), or nullptr.
inline engine::SceneObject* findInScene(const std::string& path) {
  std::string first = path.substr(0, path.find('/'));
  for (engine::SceneObject* r : engine::World::get().activeScene().rootObjects()) {
    if (r->name() != first) continue;
    return path.size() == first.size() ? r : r->find(path.substr(first.size() + 1));
  }
  return nullptr;
}

// The pointer a test plays: finger 0 of a touch screen, or the plain mouse's left button.
enum class Pointer { Touch, Mouse };

class StageSelectWorld : public ::testing::Test {
 protected:
  static constexpr float kDt = 1.0f / 60;
  // The real scene's pages are 640 canvas units wide; on the design screen one unit a pixel.
  static constexpr float kPageWidth = 640;

  void SetUp() override {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : name)
      if (c == '/') c = '_';
    root = fs::temp_directory_path() / ("ot_stage_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "Scenes");
    fs::create_directories(root / "data");
    boot();
  }
  void TearDown() override {
    resetAll();
    fs::remove_all(root);
  }

  // A fresh process over the same files: the save folder and the scene folder survive.
  void boot() {
    resetAll();
    engine::Resources::setRoot(OT_TEST_ASSETS "/Resources");
    engine::SceneManager::setSceneFolder((root / "Scenes").string());
    engine::platform::setDataFolder((root / "data").string());
    ASSERT_TRUE(engine::installInput("scripted"));
    ASSERT_TRUE(engine::installCanvas());
    engine::SceneObject* es = engine::World::get().createObject("EventSystem");
    es->setPersistent();
    es->addComponent<engine::EventSystem>();
    es->addComponent<OTInputModule>();
    BNAtlasManager::SP().LoadAtlas("SpriteAtlas/StageUIAtlas");
    ASSERT_TRUE(LevelVoCfgMgr::SP().Init(levelTable(), "LevelCfg"));
    ASSERT_TRUE(LevelItemCfgMgr::SP().Init(achievementTable(), "LevelItemCfg"));
    OTExecuteMgr::SP().Init(BNExecuteTag::TagMaxNum, schedule);
    BNUserDataManager::SP().Init();
    LevelManager::SP().Init();
    for (const char* scene : {"Welcome", "AchievementScene", "Level1", "Level2", "Level3"})
      writeScene(scene, R"({"objects": [{"name": "Main Camera", "tag": "MainCamera"}]})");
    frame();
  }

  // The level table and achievements per level the run reads: by default a table of the game's
  // first two levels, so the world stays one page however many levels the game has (the game's
  // own scene is compared with its table by stage_scene_generated).
  virtual std::string levelTable() const { return readFile(OT_TEST_DATA "/menus/LevelCfg2.json"); }
  virtual std::string achievementTable() const {
    return readFile(OT_TEST_ASSETS "/Resources/Configs/LevelItemCfg.json");
  }

  void writeScene(const std::string& name, const std::string& text) {
    std::ofstream(root / "Scenes" / (name + ".json")) << text;
  }
  // Level select from `file` (the game's scene by default), loaded and started.
  void openStageScene(const fs::path& file = OT_TEST_DATA "/menus/StageScene2.json") {
    writeScene("StageScene", readFile(file));
    engine::SceneManager::loadScene("StageScene");
    frames(2);
    ASSERT_EQ(activeScene(), "StageScene");
  }

  // One frame, then the end-of-frame work the director would do (the save is written there).
  void frame() {
    engine::FrameLoop::get().runFrame(kDt);
    OTEventManager::SP().Update();
    schedule.Update(kDt);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }

  void usePointer(Pointer p) {
    pointer = p;
    engine::Input::setDeviceCapabilities(p == Pointer::Touch, p == Pointer::Mouse);
  }
  // One pointer event (screen pixels, origin bottom left) and the frame that sees it.
  void pointerEvent(engine::InputEvent::Kind touchKind, engine::Vec2 at) {
    using K = engine::InputEvent::Kind;
    if (pointer == Pointer::Touch) {
      engine::Input::queueEvent({touchKind, 0, at, {}, engine::KeyCode::None});
    } else {
      engine::Input::queueEvent({K::MouseMove, 0, at, {}, engine::KeyCode::None});
      if (touchKind == K::TouchDown) engine::Input::queueEvent({K::MouseDown, 0, at, {}, engine::KeyCode::None});
      if (touchKind == K::TouchUp) engine::Input::queueEvent({K::MouseUp, 0, at, {}, engine::KeyCode::None});
    }
    frame();
  }
  void tap(engine::Vec2 at) {
    pointerEvent(engine::InputEvent::Kind::TouchDown, at);
    pointerEvent(engine::InputEvent::Kind::TouchUp, at);
    frame();
  }
  // A horizontal swipe that measures `dx` pixels from where the drag begins: the pointer goes
  // down, moves past the drag threshold (the drag begins there), then moves `dx` more in a few
  // steps and lets go.
  void swipe(float dx, engine::Vec2 from = {320, 560}) {
    using K = engine::InputEvent::Kind;
    float sign = dx < 0 ? -1.0f : 1.0f;
    pointerEvent(K::TouchDown, from);
    engine::Vec2 began{from.x + sign * 20, from.y};
    pointerEvent(K::TouchMove, began);
    for (int i = 1; i <= 4; ++i) pointerEvent(K::TouchMove, {began.x + dx * static_cast<float>(i) / 4, from.y});
    pointerEvent(K::TouchUp, {began.x + dx, from.y});
  }

  static std::string activeScene() { return engine::SceneManager::activeScene().name; }
  static engine::SceneObject* find(const std::string& path) { return findInScene(path); }
  static MZPageView* pager() {
    engine::SceneObject* o = find("Canvas/PageView");
    return o ? o->getComponent<MZPageView>() : nullptr;
  }
  // Where the content stands, in pages (0 on the first page, 1 on the second …).
  static float contentPage() {
    engine::SceneObject* content = find("Canvas/PageView/Content");
    return -content->rect()->anchoredPosition().x / kPageWidth;
  }
  // The page indicators that are on, as "0 1 0".
  static std::string toggles() {
    std::string out;
    for (const auto& t : pager()->mToggleList) out += std::string(out.empty() ? "" : " ") + (t && t->isOn() ? "1" : "0");
    return out;
  }

  static void resetAll() {
    resetFrameworkForTests();
    StageScene::ResetForTests();
    MZStageScene::ResetForTests();
  }

  fs::path root;
  OTSchedule schedule;
  Pointer pointer = Pointer::Touch;
};

// Level select over the twenty levels of a fixture table: three pages (9, 9 and 2 tiles).
class ThreePageWorld : public StageSelectWorld {
 protected:
  std::string levelTable() const override { return readFile(OT_TEST_DATA "/menus/LevelCfg20.json"); }
  std::string achievementTable() const override {
    std::string rows;
    for (int n = 1; n <= 20; ++n)
      rows += std::string(n == 1 ? "" : ",") + R"({"ID": "s)" + std::to_string(n) + R"(", "AchievementCount": )" +
              (n == 1 ? "3" : "0") + "}";
    return "[" + rows + "]";
  }
  void openThreePages() { openStageScene(OT_TEST_DATA "/menus/StageScene20.json"); }
};

}  // namespace stage_test
