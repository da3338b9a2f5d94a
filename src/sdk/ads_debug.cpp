#include "sdk/ads_debug.h"

#include "core/event_manager.h"
#include "sdk/bn_ads_manager.h"

OTAdsCode AdsDebug::ShowRewardedVideo() {
  OTEventManager::SP().ExecuteEvent(BNADSManager::RewardedVideoOver_ADS, OTEventArgs{std::any(true)});
  return OTAdsCode::OK;
}

void installAdsDebug() { BNADSManager::Init(std::make_shared<AdsDebug>()); }
