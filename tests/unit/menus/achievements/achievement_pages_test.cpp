// The older achievement screen: pages of twelve entries from the older table, earned entries in
// colour and the others greyed under their mask; the game's empty table gives no page.
#include <gtest/gtest.h>

#include "engine/canvas/image.h"
#include "menus/achievements/achievement_pages.h"
#include "menus_world.h"

namespace {

using menus_test::MenusWorld;

// Checks how AchievementScene lays out its entries, in a scene built from JSON text. openWith
// fills the table and the saved achievements, loads the scene, hands the screen its two templates
// and runs one frame; the pages then hang under Content and the entries are listed in m_Items.
// Text that does not parse is reported as a test failure and gives an empty Json, so the test
// carries on.
engine::Json json(const std::string& text) {
  auto parsed = engine::parseJson(text, "test");
  EXPECT_TRUE(parsed) << (parsed ? "" : parsed.error());
  return parsed ? parsed.value() : engine::Json{};
}

class OlderAchievementScreen : public MenusWorld {
 protected:
  // Opens the screen with `records` achievements in the older table, of which `earned` are won.
  AchievementScene* openWith(int records, const std::vector<int>& earned) {
    // IDs run from 1 to `records`; with 0 records the table is "[]".
    std::string table = "[";
    for (int id = 1; id <= records; ++id)
      table += (id > 1 ? ", " : "") + std::string(R"({"ID": )") + std::to_string(id) + R"(, "Path": "Achievements/Ach1En"})";
    // The table and the earned achievements are set before the scene loads, so the screen finds
    // them when it fills its pages.
    EXPECT_TRUE(AchievementVoCfgMgr::SP().Init(table + "]"));
    for (int id : earned) BNUserDataManager::SP().SetAchievement(id);
    writeScene("OldAchievements", camera() + R"(, {"name": "Canvas", "components": [{"type": "UIRect"}, {"type": "Canvas"}],
      "children": [{"name": "Pages", "components": [{"type": "UIRect", "sizeDelta": [500, 700]},
        {"type": "OTPageView", "content": {"ref": "Canvas/Pages/Content", "component": "UIRect"}, "horizontal": true, "vertical": false},
        {"type": "AchievementScene", "m_PageView": {"ref": "Canvas/Pages", "component": "OTPageView"}}],
        "children": [{"name": "Content", "components": [{"type": "UIRect"}]}]}]})");
    EXPECT_TRUE(engine::SceneManager::loadSceneNow("OldAchievements"));
    auto* screen = find("Canvas/Pages")->getComponent<AchievementScene>();
    // The scene text leaves both templates out, so they are set here, between the load and the
    // first frame.
    screen->m_PageTemplate = std::make_shared<engine::ObjectTemplate>(
        engine::ObjectTemplate{"Page", "Page.json", json(R"({"name": "Page", "components": [{"type": "UIRect"}]})")});
    // The references name the item's own children ("Img", "Mask"), unlike the scene's, which are
    // paths from the root.
    screen->m_ItemTemplate = std::make_shared<engine::ObjectTemplate>(engine::ObjectTemplate{"Item", "Item.json", json(R"(
      {"name": "Item", "components": [{"type": "UIRect"},
        {"type": "AchievementItem", "m_Img": {"ref": "Img", "component": "Image"}, "m_Mask": {"ref": "Mask", "component": "Image"}}],
       "children": [{"name": "Img", "components": [{"type": "UIRect"}, {"type": "Image"}]},
                    {"name": "Mask", "components": [{"type": "UIRect"}, {"type": "Image"}]}]})")});
    frame();
    return screen;
  }
  static engine::SceneObject* content() { return find("Canvas/Pages/Content"); }
};

TEST_F(OlderAchievementScreen, FillsPagesOfTwelveEarnedInColourTheRestGreyed) {
  AchievementScene* screen = openWith(13, {2, 13});
  // ASSERT, because child(1) is read below: 13 entries make one full page of 12 and a second with
  // 1.
  ASSERT_EQ(content()->childCount(), 2u);
  EXPECT_EQ(content()->child(0)->childCount(), 12u);
  EXPECT_EQ(content()->child(1)->childCount(), 1u);
  ASSERT_EQ(screen->m_Items.size(), 13u);
  for (std::size_t k = 0; k < screen->m_Items.size(); ++k) {
    const AchievementItem* item = screen->m_Items[k].get();
    // m_Items counts from 0 and follows the IDs, so the earned IDs 2 and 13 are at 1 and 12.
    const bool earned = k == 1 || k == 12;
    // An unearned entry has no picture set at all, besides its grey tint and its mask.
    EXPECT_EQ(item->m_Img->sprite() != nullptr, earned) << "entry " << k;
    EXPECT_EQ(item->m_Img->color(), earned ? engine::Color::white() : item->m_DisableColor) << "entry " << k;
    EXPECT_EQ(item->m_Mask->enabled(), !earned) << "entry " << k;
  }
}

TEST_F(OlderAchievementScreen, TheGamesEmptyTableGivesNoPage) {
  AchievementScene* screen = openWith(0, {});
  EXPECT_EQ(content()->childCount(), 0u);
  EXPECT_TRUE(screen->m_Items.empty());
}

}  // namespace
