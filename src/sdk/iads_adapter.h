#pragma once
// What the game's ads facade forwards to: the ads layer of a platform (or the debug adapter).
// Main thread.
#include <string>

#include "engine/platform/math.h"
#include "sdk/ot_ads_code.h"

namespace engine {
class Camera;
}

class IADSAdapter {
 public:
  virtual ~IADSAdapter() = default;
  virtual void ShowBanner(const std::string& adsID) = 0;
  // A banner placed at `pos` (world space) as seen through `camera` (nullptr: pos is a screen point).
  virtual void ShowBanner(const std::string& adsID, engine::Vec2 pos, engine::Camera* camera) = 0;
  virtual void HideBanner(const std::string& adsID) = 0;
  virtual void ForceUpdatePosition(const std::string& adsID, int x, int y) = 0;
  virtual void PreLoadInterstitial() = 0;
  virtual void PreLoadRewardedVideo() = 0;
  virtual OTAdsCode ShowInterstitial() = 0;
  // The outcome of the video is posted later as the event BNADSManager::RewardedVideoOver_ADS.
  virtual OTAdsCode ShowRewardedVideo() = 0;
  virtual bool AdsIsPermission(const std::string& adsID) = 0;
  virtual bool AdsIsReady(const std::string& adsID) = 0;
};
