/*
 * Shows a rewarded video after checking permission and readiness, and turns the native reward
 * report into a bool event on the bus.
 */
#include "sdk/ads/ot_rewardedvideo_unit.h"

#include "core/event_manager.h"
#include "sdk/ads/ot_ads_manager.h"
#include "sdk/plugin/ot_plugin_sdk_mgr.h"

OTAdsCode OTRewardedvideoUnit::ShowAds() {
  if (!IsPermission()) return OTAdsCode::NoPermission;
  if (!AdsIsReady()) return OTAdsCode::NoReady;
  // Needs no null check: without a plugin object IsPermission has already answered false.
  plugin()->ShowAds(m_AdsID);
  return OTAdsCode::OK;
}

void OTRewardedvideoUnit::onAdStarted() { OTPluginSDKMgr::SetAppPauseOnBackground(true); }

void OTRewardedvideoUnit::onAdClosed() {
  OTPluginSDKMgr::SetAppPauseOnBackground(false);
  Load();
}

void OTRewardedvideoUnit::onAdRewarded(const std::string& type) { _rewardedVideoOver(type == "complete"); }

void OTRewardedvideoUnit::_rewardedVideoOver(bool isOK) {
  OTEventManager::SP().ExecuteEvent(OTAdsManager::RewardedVideoOver_ADS, OTEventArgs{std::any(isOK)});
}
