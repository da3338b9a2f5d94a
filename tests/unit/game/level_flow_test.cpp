// The level flow: starting, replaying, moving on and going back, through both commands, and the
// progress a win changes.
#include "level_fixture.h"

#include <functional>

#include "engine/platform/log.h"
#include "game/flow/launch.h"

namespace {

using game_test::LevelWorld;

// Gives the level manager scenes that hold nothing but a camera, so no LevelScene runs and the
// tests see only what the manager itself loads and records. Requests such as CreateLevel or
// NextLevel leave a pending load that takes effect in frame(), so each test runs a frame before it
// looks at the active scene.
class LevelFlow : public LevelWorld {
 protected:
  void SetUp() override {
    LevelWorld::SetUp();
    writeScene("Level1", camera());
    writeScene("Level2", camera());
    writeScene("Curtain", camera());
    // lastLevel() reads the level table, so this must come after the base SetUp has loaded it. If
    // the last level used Level1 or Level2 as its Path, the same content would simply be written
    // again.
    writeScene(lastLevel().Path, camera());
  }
};

TEST_F(LevelFlow, EachRequestLoadsTheSceneItNames) {
  using Steps = std::function<void(LevelManager&)>;
  // The steps of a case run without a frame between them, so when two loads are asked for, the
  // later one decides the scene: create s1, then next, ends on Level2.
  struct Case {
    const char* what;
    Steps steps;
    std::string scene;
    std::string current;  // CurLevelVo's ID afterwards
  } cases[] = {
      {"create s1", [](LevelManager& m) { m.CreateLevel("s1"); }, "Level1", "s1"},
      {"next after s1", [](LevelManager& m) { m.CreateLevel("s1"); m.NextLevel(); }, "Level2", "s2"},
      {"reset", [](LevelManager& m) { m.CreateLevel("s2"); m.ResetLevel(); }, "Level2", "s2"},
      {"back", [](LevelManager& m) { m.CreateLevel("s1"); m.BackLevelScene(); }, "StageScene", "s1"},
      {"next after the last level", [](LevelManager& m) {
         // With an over action bound, NextLevel on the last level ends in StageScene while the
         // current level stays the last one. The action stays on the shared manager, hence the
         // clear before each case.
         m.LevelOverAction.add(LevelManager::LevelOverHandle::Bind<&Launch::Func>());
         m.CreateLevel(lastLevel().ID);
         m.NextLevel();
       }, "StageScene", lastLevel().ID},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LevelManager::SP().LevelOverAction.clear();
    // Starts each case from a neutral scene. "reset" expects Level2, which the case before it has
    // just left active, so without this a reset that loaded nothing would pass.
    ASSERT_TRUE(engine::SceneManager::loadSceneNow("Curtain"));
    c.steps(LevelManager::SP());
    frame();
    EXPECT_EQ(activeScene(), c.scene);
    ASSERT_NE(LevelManager::SP().CurLevelVo(), nullptr);
    EXPECT_EQ(LevelManager::SP().CurLevelVo()->ID, c.current);
  }
}

TEST_F(LevelFlow, ResetLoadsTheLevelSceneAgain) {
  LevelManager::SP().CreateLevel("s1");
  frame();
  // A reloaded scene has the same name, so only the handle can show that it was really loaded
  // again.
  int first = engine::SceneManager::activeScene().handle;
  LevelManager::SP().ResetLevel();
  frame();
  EXPECT_EQ(activeScene(), "Level1");
  EXPECT_NE(engine::SceneManager::activeScene().handle, first);
}

TEST_F(LevelFlow, NextOnTheLastLevelWithoutAnOverActionStays) {
  LevelManager::SP().CreateLevel(lastLevel().ID);
  frame();
  LevelManager::SP().NextLevel();
  EXPECT_FALSE(engine::SceneManager::hasPendingLoad());
  EXPECT_EQ(LevelManager::SP().CurLevelVo()->ID, lastLevel().ID);
}

TEST_F(LevelFlow, AnUnknownLevelIsRefusedAndChangesNothing) {
  LevelManager::SP().CreateLevel("s1");
  frame();
  engine::LogCapture capture;
  LevelManager::SP().CreateLevel("s99");
  EXPECT_FALSE(engine::SceneManager::hasPendingLoad());
  EXPECT_EQ(LevelManager::SP().CurLevelVo()->ID, "s1");
  EXPECT_TRUE(capture.contains("no level \"s99\""));
}

TEST_F(LevelFlow, TheCurrentLevelIsACopyOfItsRecord) {
  LevelManager::SP().CreateLevel("s1");
  const LevelVo* current = LevelManager::SP().CurLevelVo();
  ASSERT_NE(current, nullptr);
  EXPECT_NE(current, LevelVoCfgMgr::SP().GetConfig("s1"));
  EXPECT_EQ(current->Path, "Level1");
  EXPECT_EQ(current->NextID, "s2");
}

TEST_F(LevelFlow, TheTransitionCommandGoesThroughItsSceneOnlyWhenCreating) {
  // Creating stops at Curtain until LoadLevel asks for the level's own scene. ResetLevel goes
  // straight to Level1, while NextLevel creates a level and so passes through Curtain again.
  LevelManager::SP().Init(std::make_unique<LevelTransitionSceneCommand>("Curtain"));
  LevelManager::SP().CreateLevel("s1");
  frame();
  EXPECT_EQ(activeScene(), "Curtain");
  LevelManager::SP().LoadLevel();
  frame();
  EXPECT_EQ(activeScene(), "Level1");
  LevelManager::SP().ResetLevel();
  frame();
  EXPECT_EQ(activeScene(), "Level1");
  LevelManager::SP().NextLevel();
  frame();
  EXPECT_EQ(activeScene(), "Curtain");
  LevelManager::SP().Init();
}

TEST_F(LevelFlow, AWinMarksTheLevelOnceAndUnlocksTheNext) {
  LevelManager::SP().CreateLevel("s1");
  ASSERT_EQ(type("s1"), UserLevelData::Unlocked);
  // type() also gives 0 for a level without a save record.
  ASSERT_EQ(type("s2"), 0);
  OTEventManager::SP().ExecuteEvent(BNEvent::LevelWin);
  EXPECT_EQ(type("s1"), UserLevelData::Won);
  EXPECT_EQ(type("s2"), UserLevelData::Unlocked);
  EXPECT_TRUE(OTExecuteMgr::SP().IsRequested(BNExecuteTag::SaveUserData));
  // The frame lets the requested save run and clears the request; otherwise the IsRequested check
  // after the second win would still see the first one.
  frame();

  // Replaying keeps the win; winning again changes nothing and asks for no save.
  LevelManager::SP().ResetLevel();
  frame();
  OTEventManager::SP().ExecuteEvent(BNEvent::LevelWin);
  EXPECT_EQ(type("s1"), UserLevelData::Won);
  EXPECT_FALSE(OTExecuteMgr::SP().IsRequested(BNExecuteTag::SaveUserData));
}

TEST_F(LevelFlow, AWinChangesNothingWhileImmediateCreateIsSetOrOnALockedLevel) {
  LevelManager::SP().CreateLevel("s2");  // locked on a fresh save
  OTEventManager::SP().ExecuteEvent(BNEvent::LevelWin);
  EXPECT_EQ(type("s2"), 0);

  LevelManager::SP().CreateLevel("s1");
  LevelManager::SP().ImmediateCreate(true);
  OTEventManager::SP().ExecuteEvent(BNEvent::LevelWin);
  EXPECT_EQ(type("s1"), UserLevelData::Unlocked);
  LevelManager::SP().Init();  // clears the flag
  EXPECT_FALSE(LevelManager::SP().ImmediateCreate());
  OTEventManager::SP().ExecuteEvent(BNEvent::LevelWin);
  EXPECT_EQ(type("s1"), UserLevelData::Won);
}

}  // namespace
