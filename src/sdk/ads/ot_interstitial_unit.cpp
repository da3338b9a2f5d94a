#include "sdk/ads/ot_interstitial_unit.h"

#include "core/schedule.h"
#include "sdk/plugin/ot_plugin_sdk_mgr.h"

void OTInterstitialUnit::Init(bool autoShow, float time) {
  m_TimeFullAuto = autoShow;
  m_FullTime = time;
  if (time <= 0) return;
  m_Timing = true;
  OTSchedule::SP().AddScheduleEntry(OTLoopHandler::Bind<&OTInterstitialUnit::_interstitialTime>(this), this, false);
}

OTAdsCode OTInterstitialUnit::ShowAds() {
  if (m_TimeFullAuto) return OTAdsCode::None;  // it shows itself
  if (m_FullTime <= 0) return _showInterstitial();
  if (!m_TimeFull) return OTAdsCode::None;  // the interval is not over
  OTAdsCode r = _showInterstitial();
  if (r == OTAdsCode::OK) {
    m_TimeFull = false;
    m_Timing = true;
  }
  return r;
}

// Interstitials are not asked for permission.
OTAdsCode OTInterstitialUnit::_showInterstitial() {
  if (!AdsIsReady()) return OTAdsCode::NoReady;
  plugin()->ShowAds(m_AdsID);
  return OTAdsCode::OK;
}

void OTInterstitialUnit::_interstitialTime(float dlt) {
  if (!m_Timing) return;
  m_CurTime += dlt;
  if (m_CurTime < m_FullTime) return;
  if (!m_TimeFullAuto) {
    m_TimeFull = true;
    m_Timing = false;
    m_CurTime = 0;
    return;
  }
  // Automatic: a unit without an ad keeps its count and tries again next frame.
  if (m_IsFailed || _showInterstitial() != OTAdsCode::OK) return;
  m_CurTime = 0;
}

void OTInterstitialUnit::onAdOpened() { OTPluginSDKMgr::SetAppPauseOnBackground(true); }

void OTInterstitialUnit::onAdClosed() {
  OTPluginSDKMgr::SetAppPauseOnBackground(false);
  Load();  // the next one is fetched at once
}
