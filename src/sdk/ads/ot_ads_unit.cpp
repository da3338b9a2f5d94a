/*
 * Relays one unit's requests to the plugin's ads object and keeps a failed load retrying. Create
 * must come first, since it fetches the object that the other requests reach through plugin(). A
 * failure starts a timer that calls Load, and a successful load stops it.
 */
#include "sdk/ads/ot_ads_unit.h"

#include "core/schedule.h"
#include "engine/platform/log.h"
#include "sdk/plugin/ot_plugin_sdk_mgr.h"

namespace {
// Adding and removing must name the same callback, so both build it here.
OTLoopHandler reloadTimer(OTAdsUnit* unit) { return OTLoopHandler::Bind<&OTAdsUnit::_timerLoadAds>(unit); }
}  // namespace

OTAdsUnit::OTAdsUnit(std::string adsID, bool isRewardedvideo)
    : m_AdsID(std::move(adsID)), m_IsRewardedVideoAds(isRewardedvideo) {}

// A gone unit must not be reloaded or shown by an entry it left behind.
OTAdsUnit::~OTAdsUnit() { OTSchedule::SP().RemoveAllSchedule(this); }

OTADSPlugin* OTAdsUnit::plugin() {
  // The ad id is part of the warning's key, so one unit's warning does not silence another's.
  if (!m_OTADSPlugin)
    engine::log::warningOnce("OTAdsUnit:" + m_AdsID,
                             "OTAdsUnit " + m_AdsID + ": the ads side of the plugin is not started; the unit does nothing");
  return m_OTADSPlugin.get();
}

void OTAdsUnit::Create() {
  m_OTADSPlugin = OTPluginSDKMgr::OTADSPlugin();
  if (OTADSPlugin* p = plugin()) p->Create(m_AdsID);
}

void OTAdsUnit::Load() {
  if (OTADSPlugin* p = plugin()) p->LoadAds(m_AdsID);
}

OTAdsCode OTAdsUnit::ShowAds() { return OTAdsCode::None; }

void OTAdsUnit::HideAds() {
  if (OTADSPlugin* p = plugin()) p->HideAds(m_AdsID);
}

bool OTAdsUnit::AdsIsReady() {
  OTADSPlugin* p = plugin();
  return p && p->AdsIsReady(m_AdsID);
}

void OTAdsUnit::ForceUpdatePosition(int x, int y) {
  if (OTADSPlugin* p = plugin()) p->ForceUpdatePosition(m_AdsID, x, y);
}

void OTAdsUnit::Destory() {
  if (OTADSPlugin* p = plugin()) p->Destory(m_AdsID);
}

bool OTAdsUnit::IsPermission() {
  OTADSPlugin* p = plugin();
  return p && p->IsPermission(m_AdsID);
}

void OTAdsUnit::onAdLoaded() {
  m_IsFailed = false;
  OTSchedule::SP().RemoveSchedule(reloadTimer(this), this);
}

void OTAdsUnit::onAdFailedToLoad() {
  // Stays set through the retries until onAdLoaded clears it. With the default 45 s, a retry made
  // at 45 s that fails at 47 s is followed by the next at 92 s.
  m_IsFailed = true;
  // Registering again restarts the interval: each failure waits the full time.
  OTSchedule::SP().AddScheduleTimer(reloadTimer(this), this, m_ReLoadTime, false);
}

void OTAdsUnit::_timerLoadAds(float) { Load(); }
