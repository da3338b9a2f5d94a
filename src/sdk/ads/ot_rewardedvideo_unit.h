#pragma once
// A rewarded video: shown only when permitted and loaded; when the native side reports the
// reward, posts OTAdsManager::RewardedVideoOver_ADS with true for the type "complete" (exactly)
// and false for any other. The app pauses on the native side while it plays, and a closed video
// fetches the next one at once. Main thread.
#include "sdk/ads/ot_ads_unit.h"

class OTRewardedvideoUnit : public OTAdsUnit {
 public:
  explicit OTRewardedvideoUnit(std::string adsID) : OTAdsUnit(std::move(adsID), true) {}

  // NoPermission, NoReady, or OK with the video asked for.
  OTAdsCode ShowAds() override;
  void onAdStarted() override;
  void onAdClosed() override;
  void onAdRewarded(const std::string& type) override;

  void _rewardedVideoOver(bool isOK);
};
