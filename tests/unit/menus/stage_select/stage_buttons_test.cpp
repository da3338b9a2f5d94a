// Level select's buttons and the banner: home to the title screen, the trophy to the achievement
// screen, and no banner over the menu.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/pointer/pointer_script_commands.h"
#include "sdk/bn_ads_manager.h"
#include "sdk/iads_adapter.h"
#include "stage_select_fixture.h"

namespace stage_test {
namespace {

// Boots a new world for each button, swaps in a recording ad adapter and opens level select, then
// checks which banner was hidden and which scene a tap on the button leads to. The recorder keeps
// the ids passed to HideBanner; its other overrides do nothing or report success.
struct BannerRecorder : IADSAdapter {
  std::vector<std::string> hidden;
  void ShowBanner(const std::string&) override {}
  void ShowBanner(const std::string&, engine::Vec2, engine::Camera*) override {}
  void HideBanner(const std::string& id) override { hidden.push_back(id); }
  void ForceUpdatePosition(const std::string&, int, int) override {}
  void PreLoadInterstitial() override {}
  void PreLoadRewardedVideo() override {}
  OTAdsCode ShowInterstitial() override { return OTAdsCode::OK; }
  OTAdsCode ShowRewardedVideo() override { return OTAdsCode::OK; }
  bool AdsIsPermission(const std::string&) override { return true; }
  bool AdsIsReady(const std::string&) override { return true; }
};

TEST_F(StageSelectWorld, LevelSelectHidesTheBannerAndItsButtonsOpenTheTitleAndTheAchievements) {
  struct Case {
    const char* button;
    const char* scene;
  };
  for (const Case& c : {Case{"Canvas/TopBar/HomeBtn", "Welcome"}, Case{"Canvas/TopBar/AchievementBtn", "AchievementScene"}}) {
    SCOPED_TRACE(c.button);
    boot();
    // A new recorder for each case starts with an empty list. It has to be in place before the
    // scene opens, or a hide made while loading would go unrecorded.
    auto ads = std::make_shared<BannerRecorder>();
    BNADSManager::Init(ads);
    openStageScene();
    // Comparing the whole list demands exactly one hide: a second call or another id fails too.
    EXPECT_EQ(ads->hidden, std::vector<std::string>{BNADSManager::BannerAdsID});
    auto at = engine::screenPointOf(*find(c.button));
    ASSERT_TRUE(at);
    tap(*at);
    frames(2);
    EXPECT_EQ(activeScene(), c.scene);
  }
}

}  // namespace
}  // namespace stage_test
