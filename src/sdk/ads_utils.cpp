#include "sdk/ads_utils.h"

#include "core/utility.h"
#include "engine/platform/log.h"
#include "sdk/bn_ads_manager.h"
#include "ui/ot_dialog_manager.h"

void AdsUtils::Init() {
  if (m_IsInit) return;
  m_IsInit = true;
  if (OTUtility::IsChinese()) {
    m_NoPermission = "没有权限，无法获得广告!";
    m_NoReady = "视频广告未填充!";
    m_CloseBtn = "关闭";
  } else {
    m_NoPermission = "No Permission!";
    m_NoReady = "No RewardedVideo!";
    m_CloseBtn = "close";
  }
}

void AdsUtils::refuse(const std::string& message) { OTDialogManager::SP().ShowDialogClose("", message, m_CloseBtn, nullptr); }

void AdsUtils::ShowRewardedVideo(OTEventHandler handler) {
  Init();
  if (!BNADSManager::AdsIsPermission(BNADSManager::RewardedvideoAdsID)) return refuse(m_NoPermission);
  if (!BNADSManager::AdsIsReady(BNADSManager::RewardedvideoAdsID)) return refuse(m_NoReady);
  m_Handler = std::move(handler);
  // Registered before the request: an adapter may post the result inside it.
  auto& bus = OTEventManager::SP();
  bus.AddEvent(BNADSManager::RewardedVideoOver_ADS, OTBind(this, &AdsUtils::onRewardedVideoOverADS), this);
  BNADSManager::ShowRewardedVideo();
}

void AdsUtils::onRewardedVideoOverADS(const std::string& tag, OTEventArgs& args) {
  OTEventManager::SP().RemoveEvent(BNADSManager::RewardedVideoOver_ADS, this);
  if (!m_Handler) return;
  // Taken out before the call, so a handler that asks for the next video keeps its request.
  OTEventHandler handler = std::move(m_Handler);
  m_Handler = nullptr;
  const bool* rewarded = OTEventArg<bool>(args, 0);
  // A result without its bool cannot have earned the reward.
  if (!rewarded) engine::log::warning("AdsUtils: " + tag + " was posted without its bool; counted as not rewarded");
  OTEventArgs result{rewarded && *rewarded};
  handler(tag, result);
}
