#pragma once
// The level world with the in-game screens registered, a UI canvas, and recording fakes of the
// ads and analytics facades: videos end with the result the test chooses.
#include <memory>
#include <string>
#include <vector>

#include "level_fixture.h"
#include "sdk/bn_ads_manager.h"
#include "sdk/bn_analysis.h"
#include "sdk/ads_utils.h"
#include "sdk/iads_adapter.h"
#include "sdk/ianalysis_adapter.h"

namespace game_test {

struct FakeAds : IADSAdapter {
  bool videoResult = true;
  std::vector<std::string> calls;  // "show rect", "hide rect", "hide banner", "video"
  void ShowBanner(const std::string& id) override { calls.push_back("show " + id); }
  void ShowBanner(const std::string& id, engine::Vec2, engine::Camera*) override { calls.push_back("show " + id); }
  void HideBanner(const std::string& id) override { calls.push_back("hide " + id); }
  void ForceUpdatePosition(const std::string&, int, int) override {}
  void PreLoadInterstitial() override {}
  void PreLoadRewardedVideo() override {}
  OTAdsCode ShowInterstitial() override { return OTAdsCode::OK; }
  OTAdsCode ShowRewardedVideo() override {
    calls.push_back("video");
    OTEventManager::SP().ExecuteEvent(BNADSManager::RewardedVideoOver_ADS, OTEventArgs{videoResult});
    return OTAdsCode::OK;
  }
  bool AdsIsPermission(const std::string&) override { return true; }
  bool AdsIsReady(const std::string&) override { return true; }
};

struct FakeAnalysis : IAnalysisAdapter {
  std::vector<std::string> calls;  // "begin M", "completed M", "failed M:cause"
  void CustomEvent(const std::string&, const OTAnalysisParams&) override {}
  void onBegin(const std::string& m) override { calls.push_back("begin " + m); }
  void onCompleted(const std::string& m) override { calls.push_back("completed " + m); }
  void onFaild(const std::string& m, const std::string& cause) override { calls.push_back("failed " + m + ":" + cause); }
};

class ScreensWorld : public LevelWorld {
 protected:
  void SetUp() override;

  // Starts level "s1" (a two-stage scene) and runs the frame that opens the bar.
  void playLevel1();
  template <class TCtrl>
  TCtrl& ctrl(int uiId);
  static void post(const std::string& tag, OTEventArgs args = {}) { OTEventManager::SP().ExecuteEvent(tag, args); }

  std::shared_ptr<FakeAds> ads = std::make_shared<FakeAds>();
  std::shared_ptr<FakeAnalysis> analysis = std::make_shared<FakeAnalysis>();
  engine::SceneObject* canvas = nullptr;
};

}  // namespace game_test
