#pragma once
// The game's ads facade reaching the ads manager: it defines the game's four units ("banner",
// "rect", "interstitial", "rewardedvideo" from BNADSManager's ids, each reloading every 45 s; the
// interstitial without an interval) and starts the manager with them once. Before Init the two
// show requests answer Error, the questions false, the rest does nothing. Main thread.
#include <string>

#include "sdk/ads/ot_ads_manager.h"
#include "sdk/iads_adapter.h"

class OTAdsToBNAdsAdpater : public IADSAdapter {
 public:
  // Starts the ads side once (later calls do nothing). With isZhAds and the system language
  // Simplified Chinese, the facade's four ids get the suffix "-zh" first.
  void Init(const std::string& adsConfig, float scaleFactor, bool isZhAds);
  bool IsInit() const { return m_Init; }

  void ShowBanner(const std::string& adsID) override;
  void ShowBanner(const std::string& adsID, engine::Vec2 pos, engine::Camera* camera) override;
  void HideBanner(const std::string& adsID) override;
  void ForceUpdatePosition(const std::string& adsID, int x, int y) override;
  void PreLoadInterstitial() override {}
  void PreLoadRewardedVideo() override {}
  OTAdsCode ShowInterstitial() override;
  OTAdsCode ShowRewardedVideo() override;
  bool AdsIsPermission(const std::string& adsID) override;
  bool AdsIsReady(const std::string& adsID) override;

  OTAdsManager::UnitList createOTAdsUnit(bool isZhAds);
  std::unique_ptr<OTAdsUnit> createBanner();
  std::unique_ptr<OTAdsUnit> createRect();
  std::unique_ptr<OTAdsUnit> createInterstitial();
  std::unique_ptr<OTAdsUnit> createRewardedvideo();

 private:
  bool m_Init = false;
};
