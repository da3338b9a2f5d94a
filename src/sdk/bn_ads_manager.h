#pragma once
// The game's one door to advertising: every request goes to the installed adapter. Without one,
// requests do nothing, ShowInterstitial/ShowRewardedVideo answer None and the questions false.
// Main thread.
#include <memory>
#include <string>

#include "core/event_tag.h"

#include "sdk/iads_adapter.h"

class BNADSManager {
 public:
  // Posted on the event bus when a rewarded video ends; one bool argument: the reward was earned.
  // The ads units post the same text, so the two must stay equal.
  static inline const OTEventTag RewardedVideoOver_ADS{"RewardedVideoOverADS"};
  // Ad unit ids. The ads layer may change them when it starts (a language suffix), so callers
  // read them at each call and keep no copy.
  static inline std::string BannerAdsID = "banner";
  static inline std::string RectAdsID = "rect";
  static inline std::string InterstitialAdsID = "interstitial";
  static inline std::string RewardedvideoAdsID = "rewardedvideo";

  // Installs the adapter, replacing any earlier one; nullptr removes it.
  static void Init(std::shared_ptr<IADSAdapter> adapter) { m_ADSAdapter = std::move(adapter); }
  static IADSAdapter* Adapter() { return m_ADSAdapter.get(); }

  static void ShowBanner(const std::string& adsID);
  static void ShowBanner(const std::string& adsID, engine::Vec2 pos, engine::Camera* camera);
  static void HideBanner(const std::string& adsID);
  static void ForceUpdatePosition(const std::string& adsID, int x, int y);
  static void PreLoadInterstitial();
  static void PreLoadRewardedVideo();
  static OTAdsCode ShowInterstitial();
  static OTAdsCode ShowRewardedVideo();
  static bool AdsIsPermission(const std::string& adsID);
  static bool AdsIsReady(const std::string& adsID);

 private:
  static inline std::shared_ptr<IADSAdapter> m_ADSAdapter;
};
