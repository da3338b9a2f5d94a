/*
 * Grants the reward as soon as a video is requested, and puts this adapter into the BNADSManager
 * facade or takes it out.
 */
#include "sdk/ads_debug.h"

#include "core/event_manager.h"
#include "sdk/bn_ads_manager.h"

OTAdsCode AdsDebug::ShowRewardedVideo() {
  // Posted before OK is returned, so listeners must register before the request.
  OTEventManager::SP().ExecuteEvent(BNADSManager::RewardedVideoOver_ADS, OTEventArgs{std::any(true)});
  return OTAdsCode::OK;
}

engine::Status installAdsDebug() {
  BNADSManager::Init(std::make_shared<AdsDebug>());
  return engine::Status::success();
}

void uninstallAdsDebug() {
  // Another adapter installed since stays.
  if (dynamic_cast<AdsDebug*>(BNADSManager::Adapter())) BNADSManager::Init(nullptr);
}
