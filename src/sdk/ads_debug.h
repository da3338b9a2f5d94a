#pragma once
// An ads adapter for playing and testing the reward paths without an ads layer: every ad is
// permitted and ready, interstitials "show" at once, and a rewarded video counts as watched at
// once (the result event is posted with true inside the request).
#include "engine/platform/result.h"
#include "sdk/iads_adapter.h"

class AdsDebug : public IADSAdapter {
 public:
  void ShowBanner(const std::string&) override {}
  void ShowBanner(const std::string&, engine::Vec2, engine::Camera*) override {}
  void HideBanner(const std::string&) override {}
  void ForceUpdatePosition(const std::string&, int, int) override {}
  void PreLoadInterstitial() override {}
  void PreLoadRewardedVideo() override {}
  OTAdsCode ShowInterstitial() override { return OTAdsCode::OK; }
  OTAdsCode ShowRewardedVideo() override;
  bool AdsIsPermission(const std::string&) override { return true; }
  bool AdsIsReady(const std::string&) override { return true; }
};

// The player's "--ads debug": installs AdsDebug as the ads facade's adapter.
engine::Status installAdsDebug();
// Removes AdsDebug if it is still the adapter; nothing otherwise.
void uninstallAdsDebug();
