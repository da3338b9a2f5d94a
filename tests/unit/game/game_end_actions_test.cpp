// Ending a level from its state machine: the win and the loss, their order of steps, the panel's
// picture, the drag in progress, and a tap that wins a level built from a scene file.
#include "actions_fixture.h"
#include "ui/drag_manager.h"

namespace {

// A drag image that notes when it is told to go.
class SpyDragEntry : public DragEntryComponent {
 public:
  static inline int forced = 0;
  void ForceDestroy() override { ++forced; }
};

}  // namespace

namespace game_test {
namespace {

class GameEnd : public ActionsWorld {
 protected:
  void SetUp() override {
    engine::registerClass<SpyDragEntry>("SpyDragEntry", "Behaviour");
    ActionsWorld::SetUp();
  }
};

TEST_F(GameEnd, WinAndLoseRunTheirStepsInOrder) {
  struct Case {
    const char* action;
    std::vector<std::string> expected;
    int s1Type;  // progress of the level afterwards
  } cases[] = {
      {R"({"type": "BNGameWin"})",
       {"interstitial", "completed s1", "GameTouchBan false", "LevelWin", "OTUIShow 3", "GameOver"}, 2},
      {R"({"type": "BNGameWin", "sprite": "SpriteAtlas/ItemAtlas#KeyHandle"})",
       {"interstitial", "completed s1", "GameTouchBan false", "LevelWin", "OTUIUserData 3 sprite:KeyHandle", "OTUIShow 3",
        "GameOver"},
       2},
      {R"({"type": "BNGameLose", "sprite": "SpriteAtlas/ItemAtlas#KeyBlade"})",
       {"interstitial", "failed s1 []", "GameTouchBan false", "OTUIUserData 4 sprite:KeyBlade", "OTUIShow 4", "GameOver"}, 1},
  };
  for (const Case& c : cases) {
    BNUserDataManager::SP().Init();
    const int before = type("s1");
    order.clear();
    raycaster()->setEnabled(true);
    engine::SceneObject* o = run(std::string("[") + c.action + "]");
    EXPECT_EQ(order, c.expected) << c.action;
    EXPECT_FALSE(raycaster()->enabled()) << c.action << ": scene objects still take the pointer";
    EXPECT_EQ(type("s1"), c.s1Type == 1 ? before : c.s1Type) << c.action;
    discard(o);
  }
}

TEST_F(GameEnd, WinDuringADragDropsTheDragImage) {
  engine::SceneObject* image = engine::World::get().createObject("DragImage");
  auto drag = std::make_shared<DragDataInfo>();
  drag->DragEntry = image->addComponent<SpyDragEntry>();
  DragManager::SP().StartDrag(drag);
  SpyDragEntry::forced = 0;
  run(R"([{"type": "BNGameWin"}])");
  EXPECT_EQ(SpyDragEntry::forced, 1);
  EXPECT_EQ(DragManager::SP().CurrentDrag(), nullptr);
}

// The sample scene: a chest that wins the level when tapped.
TEST_F(GameEnd, ATapOnTheChestWinsTheLevel) {
  engine::SceneManager::setSceneFolder(OT_TEST_DATA "/game/actions");
  ASSERT_TRUE(engine::SceneManager::loadSceneNow("TapToWin"));
  inputFrame();
  inputFrame();
  engine::SceneObject* chest = engine::World::get().findByPath("Chest");
  ASSERT_NE(chest, nullptr);
  order.clear();
  tap(chest);
  EXPECT_EQ(fsmOf(chest).activeStateName(), "Won");
  EXPECT_EQ(type("s1"), 2);
  ASSERT_FALSE(order.empty());
  EXPECT_EQ(order.back(), "GameOver");
  // The level is over: another tap reaches nothing.
  order.clear();
  tap(chest);
  EXPECT_TRUE(order.empty());
}

}  // namespace
}  // namespace game_test
