/*
 * Forwards ads calls to whichever adapter Init installed last. The shared static pointer is read
 * anew at each call, so a swap takes effect from the next call on. Ids, coordinates and result
 * codes pass through unchanged.
 */
#include "sdk/bn_ads_manager.h"

void BNADSManager::ShowBanner(const std::string& adsID) {
  if (m_ADSAdapter) m_ADSAdapter->ShowBanner(adsID);
}

void BNADSManager::ShowBanner(const std::string& adsID, engine::Vec2 pos, engine::Camera* camera) {
  if (m_ADSAdapter) m_ADSAdapter->ShowBanner(adsID, pos, camera);
}

void BNADSManager::HideBanner(const std::string& adsID) {
  if (m_ADSAdapter) m_ADSAdapter->HideBanner(adsID);
}

void BNADSManager::ForceUpdatePosition(const std::string& adsID, int x, int y) {
  if (m_ADSAdapter) m_ADSAdapter->ForceUpdatePosition(adsID, x, y);
}

void BNADSManager::PreLoadInterstitial() {
  if (m_ADSAdapter) m_ADSAdapter->PreLoadInterstitial();
}

void BNADSManager::PreLoadRewardedVideo() {
  if (m_ADSAdapter) m_ADSAdapter->PreLoadRewardedVideo();
}

// An adapter may answer None as well, so a caller cannot tell a missing adapter from an ad that
// was not due.
OTAdsCode BNADSManager::ShowInterstitial() { return m_ADSAdapter ? m_ADSAdapter->ShowInterstitial() : OTAdsCode::None; }

OTAdsCode BNADSManager::ShowRewardedVideo() { return m_ADSAdapter ? m_ADSAdapter->ShowRewardedVideo() : OTAdsCode::None; }

// The pointer is tested first, so false covers both a missing adapter and a refusal.
bool BNADSManager::AdsIsPermission(const std::string& adsID) {
  return m_ADSAdapter && m_ADSAdapter->AdsIsPermission(adsID);
}

bool BNADSManager::AdsIsReady(const std::string& adsID) { return m_ADSAdapter && m_ADSAdapter->AdsIsReady(adsID); }
