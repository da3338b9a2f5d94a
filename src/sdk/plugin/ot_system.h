#pragma once
// A platform's native plugin: starts its three services from their configuration texts (passed
// through unread) and answers for the plugin objects. The plugin getters answer nullptr until
// their service is started. Main thread.
#include <memory>
#include <string>

#include "sdk/plugin/ot_plugins.h"

class OTSystem {
 public:
  virtual ~OTSystem() = default;
  virtual void InitADS(const std::string& adsCfg, float scaleFactor) = 0;
  virtual void InitAnalysis(const std::string& analysisCfg) = 0;
  virtual void InitOtherSDK(const std::string& otherSDKCfg) = 0;
  // Whether the app pauses while an ad covers it; nothing by default.
  virtual void SetAppPauseOnBackground(bool pause) { (void)pause; }
  // Asks the platform to end the game; nothing by default.
  virtual void ExiteGame() {}
  // The distribution channel's name.
  virtual std::string ChannelName() = 0;
  // The plugin names stand for the types outside this class, hence the qualification.
  virtual std::shared_ptr<::OTADSPlugin> OTADSPlugin() = 0;
  virtual std::shared_ptr<::OTAnalysisPlugin> OTAnalysisPlugin() = 0;
  virtual std::shared_ptr<::OTOtherSDKPlugin> OTOtherSDKPlugin() = 0;
};
