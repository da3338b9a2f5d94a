/*
 * Loads sample configuration tables through their managers and checks the records, the ordered
 * lists kept beside some tables, and the lookups made by the game's rules, such as language
 * fallback and picture paths. Most tests read JSON resources under a root folder set by the
 * fixture, while others pass text directly. A list and its keyed table come from the same load and
 * must change together, also on a reload. The last part covers how a single setting with an
 * unknown value is read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/achievement_cfg.h"
#include "data/bag_item_cfg.h"
#include "data/bn_config.h"
#include "data/hint_cfg.h"
#include "data/level_cfg.h"
#include "data/mz27_cfg.h"
#include "engine/platform/log.h"
#include "engine/scene/resources.h"
#include "framework_reset.h"

namespace {

// The sample tables under tests/data/data/Configs.
class GameTables : public ::testing::Test {
 protected:
  // The resource root is global, so it is set for each test; names such as Configs/LevelCfg are
  // then found below it.
  void SetUp() override {
    resetFrameworkForTests();
    engine::Resources::setRoot(std::string(OT_TEST_DATA) + "/data");
  }
  void TearDown() override { resetFrameworkForTests(); }
};

TEST_F(GameTables, LevelSequenceFollowsOrder) {
  LevelVoCfgMgr levels;
  ASSERT_TRUE(levels.InitFromResource("Configs/LevelCfg"));
  std::vector<int> orders;
  // LevelVoLists holds the levels sorted by Order, apart from the table, which finds them by ID.
  for (const auto& level : levels.LevelVoLists) orders.push_back(level.Order);
  EXPECT_EQ(orders, (std::vector<int>{0, 1, 2, 3, 4}));
  const LevelVo* s2 = levels.GetConfig("s2");
  ASSERT_NE(s2, nullptr);
  EXPECT_EQ(s2->Path, "Level2");
  EXPECT_EQ(s2->NextID, "s3");
  EXPECT_EQ(s2->LockType, 1);
  EXPECT_EQ(s2->Img, "l2");
  LevelVo copy = s2->Clone();
  EXPECT_EQ(copy.AnswerID, 2);
}

TEST_F(GameTables, AMissingResourceLeavesTheTableAndItsListEmpty) {
  LevelVoCfgMgr levels;
  EXPECT_FALSE(levels.InitFromResource("Configs/NoSuchCfg"));
  EXPECT_TRUE(levels.LevelVoLists.empty());
}

TEST_F(GameTables, AReloadedLevelTableRebuildsItsOrderedListAndABrokenOneKeepsIt) {
  LevelVoCfgMgr levels;
  ASSERT_TRUE(levels.InitFromResource("Configs/LevelCfg"));
  // The text breaks off inside a record. The five levels must remain both in the list and in the
  // lookup, or the two would disagree.
  EXPECT_FALSE(levels.Reload(std::string("[{\"ID\": \"s9\", \"Order\": "), "Configs/LevelCfg"));
  EXPECT_EQ(levels.LevelVoLists.size(), 5u);
  EXPECT_NE(levels.GetConfig("s2"), nullptr);
  // The text has b first, but its Order of 2 puts it behind a. The old levels are replaced rather
  // than merged, so s2 can no longer be found.
  ASSERT_TRUE(levels.Reload(std::string(R"([{"ID": "b", "Order": 2}, {"ID": "a", "Order": 1}])"), "Configs/LevelCfg"));
  ASSERT_EQ(levels.LevelVoLists.size(), 2u);
  EXPECT_EQ(levels.LevelVoLists[0].ID, "a");
  EXPECT_EQ(levels.GetConfig("s2"), nullptr);
}

TEST_F(GameTables, TextsFallBackToEnglish) {
  TipVoCfgMgr tips;
  AnswerVoCfgMgr answers;
  ASSERT_TRUE(tips.InitFromResource("Configs/TipCfg"));
  ASSERT_TRUE(answers.InitFromResource("Configs/AnswerCfg"));
  const TipVo* tip = tips.GetConfig(1);
  ASSERT_NE(tip, nullptr);
  // Tip 1 has no Korean text and answers in English, while a language it does have is returned as
  // it is.
  EXPECT_EQ(tip->GetLang("ko"), "Look under the rug.");
  EXPECT_EQ(tip->GetLang("zh-cn"), "看看地毯下面。");
  // Answers are grouped by ID, since one answer can have several pages; they are shown in the
  // order of the group.
  const auto* pages = answers.GetGroup(1);
  ASSERT_NE(pages, nullptr);
  ASSERT_EQ(pages->size(), 2u);
  EXPECT_EQ((*pages)[1].TipImg, "Answer/1b");
  AnswerVo noEnglish;
  noEnglish.LangTxt = {{"zh-cn", "只有中文"}};
  // Without English there is nothing to fall back to: the result is empty, not the Chinese text
  // that happens to exist.
  EXPECT_EQ(noEnglish.GetLang("jp"), "");
}

TEST_F(GameTables, AchievementsInIdOrderWithTheirPictures) {
  AchievementMapCfgMgr achievements;
  ASSERT_TRUE(achievements.InitFromResource("Configs/AchievementCfg"));
  ASSERT_EQ(achievements.AchievementMapLists.size(), 2u);
  EXPECT_EQ(achievements.AchievementMapLists[0].ID, 1);
  const AchievementMap* single = achievements.GetConfig(1);
  const AchievementMap* both = achievements.GetConfig(3);
  // Achievement 1 has one picture for both languages, so the flag must make no difference;
  // achievement 3 has a separate picture for each.
  for (bool chinese : {true, false}) EXPECT_EQ(single->PicturePath(chinese), "Achievement/1");
  EXPECT_EQ(both->PicturePath(true), "Achievement/3_cn");
  EXPECT_EQ(both->PicturePath(false), "Achievement/3_en");

  LevelItemCfgMgr perLevel;
  ASSERT_TRUE(perLevel.InitFromResource("Configs/LevelItemCfg"));
  ASSERT_EQ(perLevel.LevelVoLists.size(), 2u);
  EXPECT_EQ(perLevel.LevelVoLists[0].ID, "s1") << "ascending ID order, not sorted otherwise";
}

TEST_F(GameTables, BagItemsAndCombinations) {
  BagItemVoCfgMgr items;
  BagItemCombineVoCfgMgr combinations;
  ASSERT_TRUE(items.InitFromResource("Configs/BagItemCfg"));
  ASSERT_TRUE(combinations.InitFromResource("Configs/BagItemCombineCfg"));
  const BagItemVo* key = items.GetConfig(101);
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->UseTarget, (std::vector<std::string>{"Door", "Chest"}));
  EXPECT_TRUE(key->IsPile);
  EXPECT_EQ(key->NumPile, 3);
  EXPECT_EQ(key->Triggers, (std::vector<std::string>{"Lock"}));
  BagItemVo clone = key->Clone();
  // The clone owns its lists. Adding a third target to it must leave the table's record with two,
  // or a change during play would alter the configuration.
  clone.UseTarget.push_back("Window");
  EXPECT_EQ(items.GetConfig(101)->UseTarget.size(), 2u);
  // CombineItemID is the key of a record in the other table, so the two tables have to be loaded
  // as a pair to resolve it.
  const BagItemCombineVo* combine = combinations.GetConfig(key->CombineItemID);
  ASSERT_NE(combine, nullptr);
  EXPECT_EQ(combine->ItemNums, (std::vector<int>{1, 2}));
}

TEST_F(GameTables, HexagonLayouts) {
  MZ27InitVoCfgMgr start;
  MZ27SuccessVoCfgMgr solved;
  ASSERT_TRUE(start.InitFromResource("Configs/MZ27InitCfg"));
  ASSERT_TRUE(solved.InitFromResource("Configs/MZ27SuccessCfg"));
  EXPECT_EQ(start.GetConfig(1)->Exchange, (std::vector<int>{2, 3}));
  EXPECT_EQ(solved.GetConfig(1)->type, 3);
}

// A win unlocks levels by m_Type; a number outside the two kinds would unlock nothing, so it is
// read as the default kind with a warning that names the record and the field.
TEST(BNConfigRecord, AnUnknownUnlockKindIsWarnedAndReadAsNextLevel) {
  // The numbers 0 and 1 are the two valid kinds. Values on either side of them, 99 and -1, both
  // read as NextLevel.
  struct Case {
    int type;
    BNLevelAddType read;
    bool warned;
  } cases[] = {{0, BNLevelAddType::NextLevel, false},
               {1, BNLevelAddType::FixedNum, false},
               {99, BNLevelAddType::NextLevel, true},
               {-1, BNLevelAddType::NextLevel, true}};
  for (const auto& c : cases) {
    std::vector<std::string> warnings;
    // The sink collects warnings only, so log lines of other levels do not affect the count.
    int sink = engine::log::addSink([&](engine::LogLevel level, const std::string& text) {
      if (level == engine::LogLevel::Warning) warnings.push_back(text);
    });
    auto config = BNConfig::FromJson({{"m_Type", c.type}}, "BNConfig");
    // The sink refers to the local list of warnings, so it is removed before the first ASSERT,
    // which could leave the function and let the sink outlive the list.
    engine::log::removeSink(sink);
    ASSERT_TRUE(config.ok()) << config.error();
    EXPECT_EQ(config.value().Type(), c.read) << c.type;
    // This has to stop the test on a mismatch, because the next check reads the first warning.
    ASSERT_EQ(warnings.size(), c.warned ? 1u : 0u) << c.type;
    if (c.warned) {
      EXPECT_NE(warnings[0].find("BNConfig: m_Type: expected 0"), std::string::npos) << warnings[0];
    }
  }
}

TEST(LevelOrder, SortsWhateverTheTextOrder) {
  LevelVoCfgMgr levels;
  // Init on plain text builds the sorted list too, with no resource involved: the orders 2, 0, 1
  // come out as s1, s2, s3.
  ASSERT_TRUE(levels.Init(std::string(R"([{"ID":"s3","Order":2},{"ID":"s1","Order":0},{"ID":"s2","Order":1}])")));
  ASSERT_EQ(levels.LevelVoLists.size(), 3u);
  EXPECT_EQ(levels.LevelVoLists[0].ID, "s1");
  EXPECT_EQ(levels.LevelVoLists[2].ID, "s3");
}

}  // namespace
