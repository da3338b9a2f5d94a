#pragma once
// Receiver of the native ads side's events. The native side may call from any thread it likes,
// so an implementation carries its work to the main thread before touching game state.
#include <string>

class IOTADSListener {
 public:
  virtual ~IOTADSListener() = default;
  virtual void onAdLoaded(const std::string& adsID) = 0;
  virtual void onAdFailedToLoad(const std::string& adsID, const std::string& errorReason) = 0;
  virtual void onAdStarted(const std::string& adsID) = 0;
  virtual void onAdOpened(const std::string& adsID) = 0;
  virtual void onAdClosed(const std::string& adsID) = 0;
  virtual void onAdLeftApplication(const std::string& adsID) = 0;
  virtual void onAdRewarded(const std::string& adsID, const std::string& type, float amount) = 0;
  virtual void onAdCompleted(const std::string& adsID) = 0;
};
