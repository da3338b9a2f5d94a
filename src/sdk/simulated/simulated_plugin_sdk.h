#pragma once
// The desktop's stand-in for the native plugin class "com.oltra.otpluginsdk.OTPluginSDK" on the
// simulated Java backend, with the wire a phone's plugin offers:
//   InitAds(String cfg, float scaleFactor, OTADSListener listener) -> the ads wrapper
//   InitAnalysis(String cfg) -> the analytics wrapper     InitOtherSDK(String cfg) -> the other-SDK wrapper
//   ExiteGame()            ends the game                  GetChannelName() -> String (--channel)
// The ads wrapper drives a simulated ad network (simulated_ad_network.h) configured by the ads
// text; the analytics wrapper appends every event to "analytics.log" in the data folder; the
// other-SDK wrapper logs its custom methods to "othersdk.log" there. A configuration text that
// cannot be read is logged and leaves that wrapper without effect, as a misconfigured SDK is.
//
// Threads: calls from any thread; listener callbacks come from the ad network's own thread.
#include <memory>
#include <mutex>
#include <string>

#include "engine/java/simulated/simulated_backend.h"
#include "sdk/simulated/simulated_ad_network.h"

class OTPluginSDKStandIn : public engine::java::SimulatedClass {
 public:
  static inline const char* const ClassName = "com.oltra.otpluginsdk.OTPluginSDK";
  static inline const char* const ListenerClassName = "com.oltra.otpluginsdk.OTADSListener";
  // The files in the data folder.
  static inline const char* const AnalyticsLogName = "analytics.log";
  static inline const char* const OtherSDKLogName = "othersdk.log";

  OTPluginSDKStandIn();

  // The stand-in of the current simulated backend; nullptr with another backend.
  static std::shared_ptr<OTPluginSDKStandIn> current();

  // The network made by the latest InitAds (nullptr before it); the overlay draws it.
  std::shared_ptr<OTSimulatedAdNetwork> network() const;
  // The scale factor InitAds was given: screen pixels per reference UI unit (1 before it).
  float scaleFactor() const;

 private:
  engine::java::JavaValue initAds(engine::java::JavaArgs& a);

  std::shared_ptr<engine::java::SimulatedClass> adsWrapper_, analyticsWrapper_, otherWrapper_;
  mutable std::mutex lock_;
  std::shared_ptr<OTSimulatedAdNetwork> network_;
  float scaleFactor_ = 1;
};
