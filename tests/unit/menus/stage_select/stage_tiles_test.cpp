// Level-select tiles: lock, number, picture and achievement markers from the progress; which
// taps start a level; the tile count check; the number tiles' colours.
#include <gtest/gtest.h>

#include <vector>

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/pointer/pointer_script_commands.h"
#include "menus/stage_select/mz_stage_item.h"
#include "menus/stage_select/num_stage_item.h"
#include "stage_select_fixture.h"

namespace stage_test {
namespace {

// Plays level select from prepared progress and scene data, then checks what the tiles show and
// where a tap on them leads. Progress is set before the scene opens, and the tiles are read after
// the frames that start it. Taps are aimed through centreOf, which reports a missing object or
// screen point as a failure and returns a default point, so the test runs on without dereferencing
// nothing. Later tests swap in scenes of their own to pin the collection order and the number
// tiles.
engine::Vec2 centreOf(engine::SceneObject* o) {
  auto p = o ? engine::screenPointOf(*o) : std::nullopt;
  EXPECT_TRUE(p) << (o ? o->path() : "no object") << " has no screen point";
  return p.value_or(engine::Vec2{});
}
engine::Vec2 centreOf(const std::string& path) { return centreOf(findInScene(path)); }

const std::string kTile1 = "Canvas/PageView/Content/Page1/Tile1";
const std::string kTile2 = "Canvas/PageView/Content/Page1/Tile2";

TEST_F(StageSelectWorld, ATileShowsItsLevelsStateAndOnlyUnlockedOrWonLevelsStartOnATap) {
  struct Case {
    const char* name;
    bool levelOneWon;
    const std::string& tile;
    bool lockShown;
    const char* sceneAfterTap;
  };
  // The cases without a win come first because boot keeps the save folder: progress saved by a
  // winning case would be read back by the next one.
  const Case cases[] = {
      {"first run: level 1 is unlocked", false, kTile1, false, "Level1"},
      {"first run: level 2 has no entry, so it is locked and ignores the tap", false, kTile2, true, "StageScene"},
      {"a won level looks and answers like an unlocked one", true, kTile1, false, "Level1"},
      {"winning level 1 unlocked level 2", true, kTile2, false, "Level2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    if (c.levelOneWon) BNUserDataManager::SP().ChangeLevelDataType("s1");
    openStageScene();
    EXPECT_EQ(find(c.tile + "/Lock")->activeSelf(), c.lockShown);
    tap(centreOf(c.tile));
    // These frames also matter for a locked tile, as they give an unwanted scene load time to
    // show.
    frames(2);
    EXPECT_EQ(activeScene(), c.sceneAfterTap);
  }
}

TEST_F(StageSelectWorld, TilesShowTheLevelNumberAndTheLevelsPictureFromTheStageAtlas) {
  openStageScene();
  for (int n : {1, 2}) {
    std::string tile = "Canvas/PageView/Content/Page1/Tile" + std::to_string(n);
    EXPECT_EQ(find(tile + "/NumBg/Num")->getComponent<engine::Text>()->text(), std::to_string(n));
    auto sprite = find(tile + "/Picture")->getComponent<engine::Image>()->sprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name(), std::to_string(n));
  }
}

TEST_F(ThreePageWorld, ALevelWithThreeAchievementsAndOneEarnedShowsOneEarnedMarkerAndTwoUnearned) {
  // The fixture's table gives s1 three achievements and the other levels none, so one unlock
  // should leave marker 0 earned and markers 1 and 2 unearned.
  BNUserDataManager::SP().AddUnlockAchievement("s1");
  openThreePages();
  engine::SceneObject* markers = find("Canvas/PageView/Content/Page1/Tile1/Markers");
  ASSERT_EQ(markers->childCount(), 3u);
  std::vector<float> xs;
  for (std::size_t k = 0; k < 3; ++k) {
    SCOPED_TRACE("marker " + std::to_string(k));
    engine::SceneObject* marker = markers->child(k);
    bool earned = k == 0;
    EXPECT_EQ(marker->find("unLock_img")->activeSelf(), earned);
    EXPECT_EQ(marker->find("lock_img")->activeSelf(), !earned);
    xs.push_back(marker->rect()->anchoredPosition().x);
  }
  EXPECT_LT(xs[0], xs[1]);
  EXPECT_LT(xs[1], xs[2]) << "the markers stand side by side, not on one another";
  EXPECT_EQ(find("Canvas/PageView/Content/Page1/Tile2/Markers")->childCount(), 0u)
      << "a level without achievements has no markers";
}

TEST_F(ThreePageWorld, TilesAndLevelsDifferingInNumberLogTheCountsAndNoTileStartsALevel) {
  std::vector<std::string> errors;
  // The lambda writes to the local list by reference, so the sink is removed as soon as the scene
  // is open and must not outlive this test.
  int sink = engine::log::addSink([&](engine::LogLevel level, const std::string& line) {
    if (level == engine::LogLevel::Error) errors.push_back(line);
  });
  openStageScene();  // a scene of two tiles for a table of twenty levels
  engine::log::removeSink(sink);
  EXPECT_EQ(errors, std::vector<std::string>{"关卡与配置表中数量不等!表中数量为：20   实际数量为:2"});
  EXPECT_EQ(MZStageScene::m_Items.size(), 2u);
  // Tile 1 stands for the first level, which does start on a tap when the counts agree; staying
  // here shows that the mismatch blocks it.
  tap(centreOf(kTile1));
  frames(2);
  EXPECT_EQ(activeScene(), "StageScene");
}

// Tiles are collected depth-first below the roots: a tile before the tiles inside it, the roots
// themselves left out, whatever is active.
TEST_F(StageSelectWorld, TheSceneCollectsItsTilesDepthFirstBelowTheRoots) {
  // Root A carries a tile component itself to show that roots are skipped. T2 is inactive and sits
  // under T1 through a plain Box, so it has to come before T3; a breadth-first walk would give T1,
  // T3, T2 instead.
  writeScene("StageScene", R"({"objects": [
    {"name": "A", "components": [{"type": "MZStageItem"}, {"type": "MZStageScene"}], "children": [
      {"name": "T1", "components": [{"type": "MZStageItem"}], "children": [
        {"name": "Box", "children": [{"name": "T2", "active": false, "components": [{"type": "MZStageItem"}]}]}]},
      {"name": "T3", "components": [{"type": "MZStageItem"}]}]},
    {"name": "B", "children": [{"name": "T4", "components": [{"type": "MZStageItem"}]}]}]})");
  engine::SceneManager::loadScene("StageScene");
  frames(2);
  std::vector<std::string> names;
  // An entry that is gone becomes a name in the list, so it fails the comparison instead of
  // crashing.
  for (const auto& item : MZStageScene::m_Items) names.push_back(item ? item->objectName() : "(gone)");
  EXPECT_EQ(names, (std::vector<std::string>{"T1", "T2", "T3", "T4"}));
}

// The number-tile variant builds its tiles from a template; the fixture's template colours the
// number by the tile's state.
TEST_F(StageSelectWorld, NumberTilesAreBuiltInLevelOrderAndColouredByTheirState) {
  // boot pointed the resources at the game's own, so the switch to the fixture's folder must
  // follow it and precede the scene load.
  engine::Resources::setRoot(OT_TEST_DATA "/menus/Resources");
  BNUserDataManager::SP().ChangeLevelDataType("s1");
  writeScene("StageScene", readFile(OT_TEST_DATA "/menus/NumStageScene.json"));
  engine::SceneManager::loadScene("StageScene");
  frames(2);
  engine::SceneObject* box = find("Canvas/Box");
  ASSERT_EQ(box->childCount(), 2u);
  struct Expected {
    const char* level;
    const char* number;
    int lockType;
    engine::Color colour;
  };
  const engine::Color normal{1, 1, 1, 1}, disabled{0.5f, 0.5f, 0.5f, 1};
  // Winning s1 gives it lock type 2 and unlocks s2, which reads 1; both states take the normal
  // colour.
  const Expected expected[] = {{"s1", "1", 2, normal}, {"s2", "2", 1, normal}};
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(expected[i].level);
    auto* item = box->child(i)->getComponent<NumStageItem>();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->LevelID(), expected[i].level);
    EXPECT_EQ(item->LockType(), expected[i].lockType);
    EXPECT_EQ(item->m_NumTxt->text(), expected[i].number);
    EXPECT_EQ(item->m_NumTxt->color(), expected[i].colour);
    EXPECT_FALSE(item->m_SelectedImg->enabled());
  }
  auto* second = box->child(1)->getComponent<NumStageItem>();
  // The lock type is set on the live tile, after it was built as unlocked, so the colour has to
  // follow the setter and not just the initial build.
  second->LockType(0);
  EXPECT_EQ(second->m_NumTxt->color(), disabled) << "a locked level's number takes the disable colour";
  // Selecting replaces the disable colour and turns the frame image on, but the lock type stays 0,
  // so the tap below must still be ignored.
  second->SelectType(1);
  EXPECT_EQ(second->m_NumTxt->color(), (engine::Color{1, 0.8f, 0.2f, 1}));
  EXPECT_TRUE(second->m_SelectedImg->enabled());
  tap(centreOf(box->child(1)));
  frames(2);
  EXPECT_EQ(activeScene(), "StageScene") << "the tile now reads locked and ignores the tap";
  // The won tile is tapped last because it leaves the scene and its tiles behind; it also proves
  // that taps do reach this scene.
  tap(centreOf(box->child(0)));
  frames(2);
  EXPECT_EQ(activeScene(), "Level1");
}

}  // namespace
}  // namespace stage_test
