/*
 * Passes the ads facade's requests on to OTAdsManager once Init has given it the four units;
 * m_Init gates every request. Banner calls bring their own ad id, while the interstitial and the
 * rewarded video read theirs from BNADSManager at each request. Those ids are shared state that
 * createOTAdsUnit may change, so it does so before building any unit.
 */
#include "sdk/ads/ot_ads_to_bn_ads_adpater.h"

#include "core/utility.h"
#include "sdk/ads/ot_banner_unit.h"
#include "sdk/ads/ot_interstitial_unit.h"
#include "sdk/ads/ot_rewardedvideo_unit.h"
#include "sdk/bn_ads_manager.h"

void OTAdsToBNAdsAdpater::Init(const std::string& adsConfig, float scaleFactor, bool isZhAds) {
  if (m_Init) return;
  OTAdsManager::SP().Init(createOTAdsUnit(isZhAds), adsConfig, scaleFactor);
  // Set only after the manager's Init returns, so a request arriving here while the units load is
  // still answered as not started.
  m_Init = true;
}

void OTAdsToBNAdsAdpater::ShowBanner(const std::string& adsID) {
  // The manager's answer is dropped, so an id without a unit goes unreported.
  if (m_Init) OTAdsManager::SP().ShowAds(adsID);
}

void OTAdsToBNAdsAdpater::ShowBanner(const std::string& adsID, engine::Vec2 pos, engine::Camera* camera) {
  if (m_Init) OTAdsManager::SP().ShowAds(adsID, pos, camera);
}

void OTAdsToBNAdsAdpater::HideBanner(const std::string& adsID) {
  if (m_Init) OTAdsManager::SP().HideAds(adsID);
}

void OTAdsToBNAdsAdpater::ForceUpdatePosition(const std::string& adsID, int x, int y) {
  if (m_Init) OTAdsManager::SP().ForceUpdatePosition(adsID, x, y);
}

OTAdsCode OTAdsToBNAdsAdpater::ShowInterstitial() {
  // Error means not started; once started, the answer is the unit's own code, or Null if the
  // manager has no such unit.
  return m_Init ? OTAdsManager::SP().ShowAds(BNADSManager::InterstitialAdsID) : OTAdsCode::Error;
}

OTAdsCode OTAdsToBNAdsAdpater::ShowRewardedVideo() {
  return m_Init ? OTAdsManager::SP().ShowAds(BNADSManager::RewardedvideoAdsID) : OTAdsCode::Error;
}

bool OTAdsToBNAdsAdpater::AdsIsPermission(const std::string& adsID) {
  return m_Init && OTAdsManager::SP().AdsIsPermission(adsID);
}

bool OTAdsToBNAdsAdpater::AdsIsReady(const std::string& adsID) { return m_Init && OTAdsManager::SP().AdsIsReady(adsID); }

OTAdsManager::UnitList OTAdsToBNAdsAdpater::createOTAdsUnit(bool isZhAds) {
  if (isZhAds && OTUtility::IsChinese()) {
    // The ids are changed in place, "banner" to "banner-zh", so later requests that read them find
    // the same units. Each call appends again; Init's guard keeps that to once.
    for (std::string* id : {&BNADSManager::BannerAdsID, &BNADSManager::RectAdsID, &BNADSManager::InterstitialAdsID,
                            &BNADSManager::RewardedvideoAdsID})
      *id += "-zh";
  }
  OTAdsManager::UnitList list;
  list.reserve(4);
  list.push_back(createBanner());
  list.push_back(createRect());
  list.push_back(createInterstitial());
  list.push_back(createRewardedvideo());
  return list;
}

std::unique_ptr<OTAdsUnit> OTAdsToBNAdsAdpater::createBanner() { return std::make_unique<OTBannerUnit>(BNADSManager::BannerAdsID); }

// The rectangle shares the banner's class and differs only by its id.
std::unique_ptr<OTAdsUnit> OTAdsToBNAdsAdpater::createRect() { return std::make_unique<OTBannerUnit>(BNADSManager::RectAdsID); }

std::unique_ptr<OTAdsUnit> OTAdsToBNAdsAdpater::createInterstitial() {
  auto unit = std::make_unique<OTInterstitialUnit>(BNADSManager::InterstitialAdsID);
  unit->Init(false, -1);  // no interval: every request shows a loaded ad
  return unit;
}

std::unique_ptr<OTAdsUnit> OTAdsToBNAdsAdpater::createRewardedvideo() {
  return std::make_unique<OTRewardedvideoUnit>(BNADSManager::RewardedvideoAdsID);
}
