#pragma once
// A level world without the director: the real level table, bag tables and atlases, small scene
// files written per test, a fresh save folder, the level manager with its default command, and
// a recorder of the events the level layer posts.
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/director/ot_director.h"
#include "core/event_manager.h"
#include "core/execute_mgr.h"
#include "core/schedule.h"
#include "data/level_cfg.h"
#include "data/user_data_manager.h"
#include "engine/fsm/fsm_variable.h"
#include "engine/object/world.h"
#include "engine/platform/platform.h"
#include "engine/runtime/frame_loop.h"
#include "engine/runtime/routine.h"
#include "engine/runtime/time.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "framework_reset.h"
#include "game/common/bn_event.h"
#include "game/flow/level_manager.h"
#include "ui/ot_ui_event.h"

namespace game_test {

// One post as the recorder saw it: the tag and its int/bool arguments.
struct Post {
  std::string tag;
  std::vector<int> ints;
  bool operator==(const Post&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Post& p) {
  os << p.tag << "(";
  for (int v : p.ints) os << v << " ";
  return os << ")";
}

// The level is already on screen: starting it loads nothing.
class StayCommand : public LevelBaseCommand {
 public:
  void CreateLevel() override {}
  void ResetLevel() override {}
};

class LevelWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    resetFrameworkForTests();
    namespace fs = std::filesystem;
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : name)
      if (c == '/') c = '_';
    root = fs::temp_directory_path() / ("ot_game_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "Scenes");
    fs::create_directories(root / "data");
    engine::Resources::setRoot(OT_TEST_ASSETS "/Resources");
    engine::SceneManager::setSceneFolder((root / "Scenes").string());
    engine::platform::setDataFolder((root / "data").string());
    ASSERT_TRUE(engine::FsmGlobals::loadProjectGlobals());
    ASSERT_TRUE(LevelVoCfgMgr::SP().InitFromResource("Configs/LevelCfg"));
    OTExecuteMgr::SP().Init(BNExecuteTag::TagMaxNum, schedule);
    BNUserDataManager::SP().Init();
    LevelManager::SP().Init();
    for (const OTEventTag* tag : {&BNEvent::BNUI_GameUI_UpdateStageBtn, &BNEvent::BNUI_GameUI_VisbleStageBtnBox,
                                   &BNEvent::ChangeStage, &OTUIEvent::UIShow, &OTUIEvent::UIDestory})
      OTEventManager::SP().AddEvent(*tag, OTBind(this, &LevelWorld::record), this);
    writeScene("StageScene", camera());
  }
  void TearDown() override {
    resetFrameworkForTests();
    std::filesystem::remove_all(root);
  }

  void record(const std::string& tag, const OTEventArgs& args) {
    Post p{tag, {}};
    for (std::size_t i = 0; i < args.size(); ++i) {
      if (const int* n = OTEventArg<int>(args, i)) p.ints.push_back(*n);
      else if (const bool* b = OTEventArg<bool>(args, i)) p.ints.push_back(*b ? 1 : 0);
    }
    posts.push_back(p);
  }
  std::vector<Post> postsOf(const std::string& tag) const {
    std::vector<Post> out;
    for (const Post& p : posts)
      if (p.tag == tag) out.push_back(p);
    return out;
  }

  static std::string camera(float x = 0) {
    return R"({"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Transform", "position": [)" +
           std::to_string(x) + R"(, 0, -10]}, {"type": "Camera"}]})";
  }
  // A level scene: the camera, the object with LevelScene (and `extra` components) and a prop.
  static std::string levelObjects(int totalStage, int curStage, const std::string& extra = "") {
    return camera(3) + R"(, {"name": "Level", "components": [{"type": "LevelScene", "m_TotalStage": )" +
           std::to_string(totalStage) + ", \"m_CurStage\": " + std::to_string(curStage) + "}" +
           (extra.empty() ? "" : ", " + extra) + R"(]}, {"name": "Prop"})";
  }
  // Boots the director from a resource folder of its own, whose engine configuration names the
  // launch class (registered by the caller), then goes back to the game's resources.
  void bootDirector(const std::string& assemblyName, const std::string& launchClassName) {
    namespace fs = std::filesystem;
    fs::create_directories(root / "Boot");
    std::ofstream(root / "Boot" / "OTEngineConfig.json")
        << R"({"m_EngineEventSystem": true, "m_AssemblyName": ")" << assemblyName << R"(", "m_LaunchClassName": ")"
        << launchClassName << R"("})";
    fs::copy_file(OT_TEST_ASSETS "/Resources/OTUICanvas.json", root / "Boot" / "OTUICanvas.json");
    engine::Resources::setRoot((root / "Boot").string());
    OTDirector::Initialize();
    engine::Resources::setRoot(OT_TEST_ASSETS "/Resources");
  }
  void writeScene(const std::string& name, const std::string& objects) {
    std::ofstream(root / "Scenes" / (name + ".json")) << "{\"objects\": [" << objects << "]}";
  }
  // One frame, then the end-of-frame work the director would do.
  void frame(float dt = 0.02f) {
    engine::FrameLoop::get().runFrame(dt);
    OTEventManager::SP().Update();
    schedule.Update(dt);
  }
  static std::string activeScene() { return engine::SceneManager::activeScene().name; }
  // The level table's last level (the highest Order): tests of what follows the last level keep
  // to the table as levels are added.
  static const LevelVo& lastLevel() {
    const LevelVo* last = nullptr;
    for (const auto& [id, level] : LevelVoCfgMgr::SP().ItemTable())
      if (!last || level.Order > last->Order) last = &level;
    EXPECT_NE(last, nullptr) << "the level table is empty";
    static const LevelVo none;
    return last ? *last : none;
  }
  static int type(const std::string& levelID) {
    auto data = BNUserDataManager::SP().GetLevelData(levelID);
    return data ? data->Type : 0;
  }

  std::filesystem::path root;
  OTSchedule schedule;
  std::vector<Post> posts;
};

}  // namespace game_test
