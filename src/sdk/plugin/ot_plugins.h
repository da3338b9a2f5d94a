#pragma once
// The native plugin's three services as the game sees them, whatever platform implements them.
// Every ads operation names the ad unit by its ad id. Main thread.
#include <string>

#include "sdk/ianalysis_adapter.h"

class OTADSPlugin {
 public:
  virtual ~OTADSPlugin() = default;
  virtual void Create(const std::string& name) = 0;
  virtual void LoadAds(const std::string& name) = 0;
  virtual void ShowAds(const std::string& name) = 0;
  virtual void HideAds(const std::string& name) = 0;
  virtual bool AdsIsReady(const std::string& name) = 0;
  // (x, y): screen pixels, y counted from the top (see OTPluginSDKUtils).
  virtual void ForceUpdatePosition(const std::string& name, int x, int y) = 0;
  virtual void Destory(const std::string& name) = 0;
  virtual bool IsPermission(const std::string& name) = 0;
};

class OTAnalysisPlugin {
 public:
  virtual ~OTAnalysisPlugin() = default;
  virtual void CustomEvent(const std::string& eventID, const OTAnalysisParams& parameters) = 0;
  virtual void onBegin(const std::string& missionID) = 0;
  virtual void onCompleted(const std::string& missionID) = 0;
  virtual void onFaild(const std::string& missionID, const std::string& failedCause) = 0;
};

// Calls of other SDKs by name, e.g. ("OppoGameCenter", "JumpLeisureSubject").
class OTOtherSDKPlugin {
 public:
  virtual ~OTOtherSDKPlugin() = default;
  virtual void CustomMethod(const std::string& sdkName, const std::string& methodName) {
    (void)sdkName;
    (void)methodName;
  }
};
