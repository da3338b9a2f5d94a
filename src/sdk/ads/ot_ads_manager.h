#pragma once
// The game's ad units by ad id: Init starts the native ads side, creates and loads each unit
// there and becomes the plugin's ads listener; requests go to the unit of an id (none: Null,
// false, nothing). "RemoveADS" on the event bus destroys every unit that is not a rewarded video,
// with its timers, for the rest of the run.
//
// Threads: requests and Init are main-thread calls. The listener callbacks may come from any
// thread: the reward always, and the others when they arrive off the main thread, are carried
// to the main thread through Loom before they look up a unit, so units, timers and the event bus
// are touched on the main thread only.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/event_manager.h"
#include "core/singleton.h"
#include "engine/platform/math.h"
#include "sdk/ads/ot_ads_unit.h"
#include "sdk/ot_ads_code.h"
#include "sdk/plugin/iot_ads_listener.h"

namespace engine {
class Camera;
}

class OTAdsManager : public OTSingleton<OTAdsManager>, public IOTADSListener {
 public:
  static inline const std::string Remove_ADS = "RemoveADS";
  // Equal to BNADSManager::RewardedVideoOver_ADS: the bus matches tags by text.
  static inline const std::string RewardedVideoOver_ADS = "RewardedVideoOverADS";

  using UnitList = std::vector<std::unique_ptr<OTAdsUnit>>;

  // Reading SP() creates the manager; this does nothing more.
  void Empty() {}

  // Becomes the ads listener, starts the native ads side with the configuration text (passed on
  // unread), makes sure Loom exists, then creates and loads each unit in order (after
  // "RemoveADS", only rewarded videos). A second unit with an id already taken is logged and
  // dropped.
  void Init(UnitList list, const std::string& adsConfig, float scaleFactor);

  OTAdsCode ShowAds(const std::string& adsID);
  // Shows the unit, then places it at the screen point of `pos` seen through `camera`
  // (nullptr: pos is a screen point).
  OTAdsCode ShowAds(const std::string& adsID, engine::Vec2 pos, const engine::Camera* camera);
  void HideAds(const std::string& adsID);
  bool AdsIsReady(const std::string& adsID);
  bool AdsIsPermission(const std::string& adsID);
  void ForceUpdatePosition(const std::string& adsID, int x, int y);

  // The unit of an id, or nullptr (tests and tools; valid until "RemoveADS").
  OTAdsUnit* Unit(const std::string& adsID) const;
  bool IsRemoveAds() const { return m_removeAds; }

  void _onRemoveADS(const std::string& tag, OTEventArgs& args);

  // IOTADSListener; any thread.
  void onAdLoaded(const std::string& adsID) override;
  void onAdFailedToLoad(const std::string& adsID, const std::string& errorReason) override;
  void onAdStarted(const std::string& adsID) override;
  void onAdOpened(const std::string& adsID) override;
  void onAdClosed(const std::string& adsID) override;
  void onAdLeftApplication(const std::string& adsID) override;
  void onAdRewarded(const std::string& adsID, const std::string& type, float amount) override;
  void onAdCompleted(const std::string& adsID) override;

 protected:
  OTAdsManager();
  friend class OTSingleton<OTAdsManager>;

 private:
  // Runs `event` on the unit of adsID: now on the main thread, else through Loom.
  void dispatch(const std::string& adsID, void (*event)(OTAdsUnit&));

  std::map<std::string, std::unique_ptr<OTAdsUnit>> m_ADSUnits;
  bool m_removeAds = false;
};
