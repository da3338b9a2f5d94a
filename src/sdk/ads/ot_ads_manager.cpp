#include "sdk/ads/ot_ads_manager.h"

#include "core/loom.h"
#include "engine/platform/log.h"
#include "engine/platform/platform.h"
#include "sdk/ads/ot_rewardedvideo_unit.h"
#include "sdk/plugin/ot_plugin_sdk_mgr.h"
#include "sdk/plugin/ot_plugin_sdk_utils.h"

OTAdsManager::OTAdsManager() {
  OTEventManager::SP().AddEvent(Remove_ADS, OTBind(this, &OTAdsManager::_onRemoveADS), this);
}

void OTAdsManager::Init(UnitList list, const std::string& adsConfig, float scaleFactor) {
  // The listener goes first: the native side may report while "InitAds" runs or right after.
  OTPluginSDKMgr::ADSListener(this);
  OTPluginSDKMgr::InitADS(adsConfig, scaleFactor);
  Loom::Initialize();
  for (auto& unit : list) {
    if (!unit || (m_removeAds && !unit->IsRewardedVideoAds())) continue;
    auto [it, added] = m_ADSUnits.try_emplace(unit->AdsID());
    if (!added) {
      engine::log::error("OTAdsManager: a second unit \"" + unit->AdsID() + "\" is dropped; the first stays");
      continue;
    }
    // Listed before it loads, so that a load reported at once finds its unit.
    it->second = std::move(unit);
    it->second->Create();
    it->second->Load();
  }
}

OTAdsUnit* OTAdsManager::Unit(const std::string& adsID) const {
  auto it = m_ADSUnits.find(adsID);
  return it == m_ADSUnits.end() ? nullptr : it->second.get();
}

OTAdsCode OTAdsManager::ShowAds(const std::string& adsID) {
  OTAdsUnit* unit = Unit(adsID);
  return unit ? unit->ShowAds() : OTAdsCode::Null;
}

OTAdsCode OTAdsManager::ShowAds(const std::string& adsID, engine::Vec2 pos, const engine::Camera* camera) {
  OTAdsUnit* unit = Unit(adsID);
  if (!unit) return OTAdsCode::Null;
  OTScreenPoint s = OTPluginSDKUtils::GetCustomBannerPosition(pos, camera);
  OTAdsCode r = unit->ShowAds();
  // The native side places a unit after it was asked to show it.
  unit->ForceUpdatePosition(s.x, s.y);
  return r;
}

void OTAdsManager::HideAds(const std::string& adsID) {
  if (OTAdsUnit* unit = Unit(adsID)) unit->HideAds();
}

bool OTAdsManager::AdsIsReady(const std::string& adsID) {
  OTAdsUnit* unit = Unit(adsID);
  return unit && unit->AdsIsReady();
}

bool OTAdsManager::AdsIsPermission(const std::string& adsID) {
  OTAdsUnit* unit = Unit(adsID);
  return unit && unit->IsPermission();
}

void OTAdsManager::ForceUpdatePosition(const std::string& adsID, int x, int y) {
  if (OTAdsUnit* unit = Unit(adsID)) unit->ForceUpdatePosition(x, y);
}

void OTAdsManager::_onRemoveADS(const std::string&, OTEventArgs&) {
  m_removeAds = true;
  for (auto it = m_ADSUnits.begin(); it != m_ADSUnits.end();) {
    if (dynamic_cast<OTRewardedvideoUnit*>(it->second.get())) {
      ++it;
      continue;
    }
    it->second->Destory();
    // The unit's destructor takes its reload timer and interval clock out of the scheduler.
    it = m_ADSUnits.erase(it);
  }
}

void OTAdsManager::dispatch(const std::string& adsID, void (*event)(OTAdsUnit&)) {
  auto run = [this, adsID, event] {
    if (OTAdsUnit* unit = Unit(adsID)) event(*unit);
  };
  if (engine::platform::isMainThread()) run();
  else Loom::QueueOnMainThread([run](const std::any&) { run(); });
}

void OTAdsManager::onAdLoaded(const std::string& adsID) {
  dispatch(adsID, [](OTAdsUnit& u) { u.onAdLoaded(); });
}

// The reason is the native side's business; a failed unit retries whatever it was.
void OTAdsManager::onAdFailedToLoad(const std::string& adsID, const std::string&) {
  dispatch(adsID, [](OTAdsUnit& u) { u.onAdFailedToLoad(); });
}

void OTAdsManager::onAdStarted(const std::string& adsID) {
  dispatch(adsID, [](OTAdsUnit& u) { u.onAdStarted(); });
}

void OTAdsManager::onAdOpened(const std::string& adsID) {
  dispatch(adsID, [](OTAdsUnit& u) { u.onAdOpened(); });
}

void OTAdsManager::onAdClosed(const std::string& adsID) {
  dispatch(adsID, [](OTAdsUnit& u) { u.onAdClosed(); });
}

void OTAdsManager::onAdLeftApplication(const std::string& adsID) {
  dispatch(adsID, [](OTAdsUnit& u) { u.onAdLeftApplication(); });
}

void OTAdsManager::onAdCompleted(const std::string& adsID) {
  dispatch(adsID, [](OTAdsUnit& u) { u.onAdCompleted(); });
}

// The reward always takes the next frame, wherever it comes from: its event reaches the game.
void OTAdsManager::onAdRewarded(const std::string& adsID, const std::string& type, float) {
  Loom::QueueOnMainThread([this, adsID, type](const std::any&) {
    if (OTAdsUnit* unit = Unit(adsID)) unit->onAdRewarded(type);
  });
}
