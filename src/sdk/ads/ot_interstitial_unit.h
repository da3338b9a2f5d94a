#pragma once
// A full-screen interstitial. Without an interval (the game's setting) every request shows it
// when loaded (OK) or answers NoReady. With Init(false, t) a shown ad starts an interval of t
// seconds during which requests answer None; with Init(true, t) the unit shows itself every t
// seconds while loaded and requests answer None. The app pauses on the native side while it is
// open, and a closed interstitial fetches the next one at once. Main thread.
#include "sdk/ads/ot_ads_unit.h"

class OTInterstitialUnit : public OTAdsUnit {
 public:
  explicit OTInterstitialUnit(std::string adsID) : OTAdsUnit(std::move(adsID), false) {}

  // autoShow: the unit shows itself; time <= 0: no interval and no clock. A time > 0 registers
  // the per-frame clock.
  void Init(bool autoShow, float time);

  OTAdsCode ShowAds() override;
  void onAdOpened() override;
  void onAdClosed() override;

  // The interval clock, every frame.
  void _interstitialTime(float dlt);
  OTAdsCode _showInterstitial();

  bool TimeFullAuto() const { return m_TimeFullAuto; }
  float FullTime() const { return m_FullTime; }

 private:
  bool m_TimeFullAuto = false;
  float m_FullTime = -1;
  bool m_Timing = false;
  float m_CurTime = 0;
  bool m_TimeFull = false;
};
