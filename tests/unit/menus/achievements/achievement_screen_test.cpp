// The achievement screen, opened from its scene file: the level groups and their places, the
// list's height, and the bonus chest that opens only when every achievement is earned.
#include <gtest/gtest.h>

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "menus/achievements/achievement_scene.h"
#include "menus_world.h"

namespace {

using menus_test::MenusWorld;

// Opens the achievement screen on small generated tables and checks the scene objects it builds.
// Tables and saved achievements are set first, because the screen is built from them when open()
// runs; the tests then look under Content or tap the bonus button. The group layout and the chest
// are run over several cases, with the expected places, sizes and outcomes written out as plain
// numbers.
class AchievementScreen : public MenusWorld {
 protected:
  void SetUp() override {
    MenusWorld::SetUp();
    useScene("AchievementScene");
  }
  // A table with `counts[i]` achievements of level i + 1, ids counted up from 1.
  static std::string table(const std::vector<int>& counts) {
    // Example: {2, 1} gives IDs 1 and 2 with level 1 and ID 3 with level 2.
    std::string json = "[";
    int id = 0;
    for (std::size_t level = 0; level < counts.size(); ++level)
      for (int k = 0; k < counts[level]; ++k) {
        // The test sees the ID before it is raised, so only the first entry goes without a comma,
        // and the ID written next already counts from 1.
        if (id++ > 0) json += ", ";
        json += R"({"ID": )" + std::to_string(id) + R"(, "Path": ["Achievements/Ach1Zh", "Achievements/Ach1En"], "Level": )" +
                std::to_string(level + 1) + "}";
      }
    return json + "]";
  }
  static engine::SceneObject* content() { return find("Canvas/Panel/List/Content"); }
};

// The three lists run in parallel, one element per level group.
struct GroupCase {
  const char* name;
  std::vector<int> entries;  // per level
  std::vector<float> y;      // each group's local y
  std::vector<float> height;
};

class Groups : public AchievementScreen, public ::testing::WithParamInterface<GroupCase> {};

// Three entries fit in a row: one row makes a group 230 high and a second adds 120. Each group
// starts where the one above ends, so 2, 5 and 1 entries give y 0, -230 and -(230 + 350) = -580,
// and a list 810 high.
TEST_P(Groups, StackDownwardsAndSizeTheList) {
  const GroupCase& c = GetParam();
  useTables(table(c.entries), "[]");
  open("AchievementScene");
  engine::SceneObject* list = content();
  // ASSERT, since the loop reads a child for every expected group.
  ASSERT_EQ(list->childCount(), c.entries.size());
  float total = 0;
  for (std::size_t i = 0; i < c.entries.size(); ++i) {
    engine::SceneObject* group = list->child(i);
    EXPECT_FLOAT_EQ(group->transform()->localPosition().y, c.y[i]) << "group " << i;
    EXPECT_EQ(group->rect()->sizeDelta(), (engine::Vec2{450, c.height[i]})) << "group " << i;
    EXPECT_EQ(group->find("level_root/level_txt")->getComponent<engine::Text>()->text(), std::to_string(i + 1));
    EXPECT_EQ(group->find("achievement_group")->childCount(), static_cast<std::size_t>(c.entries[i]));
    total += c.height[i];
  }
  EXPECT_EQ(list->rect()->sizeDelta(), (engine::Vec2{450, total}));
}

INSTANTIATE_TEST_SUITE_P(Cases, Groups,
                         ::testing::Values(GroupCase{"TwoFiveOne", {2, 5, 1}, {0, -230, -580}, {230, 350, 230}},
                                           GroupCase{"ThreeIsOneRow", {3}, {0}, {230}},
                                           GroupCase{"FourIsTwoRows", {4}, {0}, {350}}),
                         [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(AchievementScreen, AnEmptyTableShowsAnEmptyList) {
  useTables("[]", "[]");
  open("AchievementScene");
  EXPECT_EQ(activeScene(), "AchievementScene");
  EXPECT_EQ(content()->childCount(), 0u);
  // The width stays at 450; only the height falls to 0.
  EXPECT_EQ(content()->rect()->sizeDelta(), (engine::Vec2{450, 0}));
}

TEST_F(AchievementScreen, EarnedEntriesShowTheirPictureTheOthersTheLock) {
  useTables(table({2}), "[]");
  BNUserDataManager::SP().SetAchievement(2);
  open("AchievementScene");
  engine::SceneObject* entries = content()->child(0)->find("achievement_group");
  for (std::size_t i = 0; i < 2; ++i) {
    // Entry 1 has ID 2, the one earned above.
    const bool earned = i == 1;
    EXPECT_EQ(entries->child(i)->find("img")->activeSelf(), earned) << "entry " << i;
    EXPECT_EQ(entries->child(i)->find("lock")->activeSelf(), !earned) << "entry " << i;
  }
}

struct BonusCase {
  const char* name;
  int earned;
  bool opens;
};

class BonusChest : public AchievementScreen, public ::testing::WithParamInterface<BonusCase> {};

TEST_P(BonusChest, OpensTheBonusLevelOnlyWithEveryAchievement) {
  // The number needed is the sum over the level items, 5 + 7 = 12. The achievement table itself is
  // empty, so the chest does not depend on its entries.
  useTables("[]", R"([{"ID": "s1", "AchievementCount": 5}, {"ID": "s2", "AchievementCount": 7}])");
  // The bonus level needs a scene file of its own, as an open chest loads it on the tap.
  writeScene("Level31", camera());
  for (int id = 1; id <= GetParam().earned; ++id) BNUserDataManager::SP().SetAchievement(id);
  open("AchievementScene");
  auto* chest = find("Canvas/BonusBtn")->getComponent<engine::Image>();
  EXPECT_EQ(pictureOf(chest->sprite()), GetParam().opens ? "BonusUnlocked" : "BonusLocked");
  tap("Canvas/BonusBtn");
  // The scene change shows only after a further frame. With a locked chest the same frame proves
  // that the tap led nowhere.
  frames(1);
  EXPECT_EQ(activeScene(), GetParam().opens ? "Level31" : "AchievementScene");
}

INSTANTIATE_TEST_SUITE_P(Cases, BonusChest,
                         ::testing::Values(BonusCase{"TenOfTwelve", 10, false}, BonusCase{"TwelveOfTwelve", 12, true}),
                         [](const auto& tc) { return std::string(tc.param.name); });

}  // namespace
