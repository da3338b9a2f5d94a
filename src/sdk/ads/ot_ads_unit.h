#pragma once
// One ad placement of the native ads side, named by its ad id. The base creates and loads the
// unit and retries a failed load every m_ReLoadTime seconds (a scheduler timer) until a load
// succeeds; subclasses decide how the unit shows. A unit takes the plugin's ads object at
// Create(); without one (the ads side never started) it logs once and does nothing, answering
// false. Destroying a unit drops its scheduler entries. Main thread.
#include <memory>
#include <string>

#include "sdk/ot_ads_code.h"
#include "sdk/plugin/ot_plugins.h"

class OTAdsUnit {
 public:
  static constexpr float DefaultReLoadTime = 45;

  OTAdsUnit(std::string adsID, bool isRewardedvideo);
  virtual ~OTAdsUnit();
  OTAdsUnit(const OTAdsUnit&) = delete;
  OTAdsUnit& operator=(const OTAdsUnit&) = delete;

  const std::string& AdsID() const { return m_AdsID; }
  bool IsRewardedVideoAds() const { return m_IsRewardedVideoAds; }
  bool IsFailed() const { return m_IsFailed; }
  float ReLoadTime() const { return m_ReLoadTime; }

  // Shows nothing: None.
  virtual OTAdsCode ShowAds();
  virtual void HideAds();
  virtual bool AdsIsReady();
  virtual void ForceUpdatePosition(int x, int y);
  // Destroys the unit on the native side.
  virtual void Destory();
  virtual bool IsPermission();

  // The unit's native events, on the main thread.
  virtual void onAdLoaded();
  virtual void onAdFailedToLoad();
  virtual void onAdOpened() {}
  virtual void onAdClosed() {}
  virtual void onAdLeftApplication() {}
  virtual void onAdStarted() {}
  virtual void onAdRewarded(const std::string& type) { (void)type; }
  virtual void onAdCompleted() {}

  void Create();
  void Load();
  void SetReLoadTime(float time) { m_ReLoadTime = time; }
  // The reload timer's callback.
  void _timerLoadAds(float dlt);

 protected:
  // The plugin's ads object, or nullptr after logging (once per unit) that there is none.
  OTADSPlugin* plugin();

  std::string m_AdsID;
  bool m_IsRewardedVideoAds;
  std::shared_ptr<OTADSPlugin> m_OTADSPlugin;
  float m_ReLoadTime = DefaultReLoadTime;
  bool m_IsFailed = false;
};
