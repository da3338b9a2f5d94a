// Level 29's one-time button over visits and restarts (the progress is saved), the bonus level's
// way back to level select, and level 27's bag background switch.
#include <filesystem>
#include <fstream>

#include "booted_game_world.h"
#include "core/event_manager.h"
#include "data/user_data_manager.h"
#include "ui/ot_ui_event.h"
#include "ui/ui_config.h"

namespace {

using menus_test::BootedGame;

using OneTimeButton = BootedGame;

TEST_F(OneTimeButton, HiddenOnTheFirstVisitShownOnEveryLaterOneAlsoAfterARestart) {
  ASSERT_FALSE(BNUserDataManager::SP().IsFirstLevel29());
  open("Level29Room");
  EXPECT_FALSE(object("Room/tg_btn")->activeSelf()) << "first visit";
  EXPECT_TRUE(BNUserDataManager::SP().IsFirstLevel29());

  open("Level29Room");
  EXPECT_TRUE(object("Room/tg_btn")->activeSelf()) << "next visit";

  shutDown();
  boot();
  EXPECT_TRUE(BNUserDataManager::SP().IsFirstLevel29()) << "the visit was saved";
  open("Level29Room");
  EXPECT_TRUE(object("Room/tg_btn")->activeSelf()) << "after a restart";
}

// The bonus room of the game's own scenes, next to a level select to go back to.
class BonusRoom : public BootedGame {
 protected:
  void SetUp() override {
    BootedGame::SetUp();
    namespace fs = std::filesystem;
    scenes = dataFolder.parent_path() / (dataFolder.filename().string() + "_scenes");
    fs::create_directories(scenes);
    fs::copy_file(OT_TEST_ASSETS "/Scenes/Level31.json", scenes / "Level31.json", fs::copy_options::overwrite_existing);
    std::ofstream(scenes / "StageScene.json") << R"({"objects": [{"name": "Main Camera", "tag": "MainCamera",
        "components": [{"type": "Transform", "position": [0, 0, -10]}, {"type": "Camera"}]}]})";
    engine::SceneManager::setSceneFolder(scenes.string());
  }
  void TearDown() override {
    BootedGame::TearDown();
    std::filesystem::remove_all(scenes);
  }
  std::filesystem::path scenes;
};

TEST_F(BonusRoom, TheHomeButtonGoesBackToLevelSelect) {
  open("Level31");
  frame();  // the canvas lays the button out
  tap("Canvas/Back");
  frames(2);
  EXPECT_EQ(engine::SceneManager::activeScene().name, "StageScene");
}

using BagBackground = BootedGame;

TEST_F(BagBackground, HidingItWithoutABagDoesNothingAndWithTheBagHidesItsBackground) {
  open("HexagonRoom");
  engine::SceneObject* board = object("Wall/HexagonPuzzle/Board");
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->sendMessage("HideBagBG"), 1);  // no bag open: nothing happens

  OTEventManager::SP().ExecuteEvent(OTUIEvent::UIShow, OTEventArgs{BNUIConfig::GameUI});
  frame();
  engine::SceneObject* background = object("OTUICanvas/GameUI/BagPanel/BG");
  ASSERT_NE(background, nullptr);
  ASSERT_TRUE(background->activeSelf());
  board->sendMessage("HideBagBG");
  EXPECT_FALSE(background->activeSelf());
}

}  // namespace
