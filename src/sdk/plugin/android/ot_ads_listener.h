#pragma once
// The object Java sees as an implementation of "com.oltra.otpluginsdk.OTADSListener": each
// callback ("onAdLoaded" (String adsID), "onAdFailedToLoad" (String, String), "onAdStarted",
// "onAdOpened", "onAdClosed", "onAdLeftApplication", "onAdRewarded" (String adsID, String type,
// float amount), "onAdCompleted") goes unchanged to OTPluginSDKMgr::ADSListener(), on the thread
// Java called from. A callback without a listener, or with arguments of the wrong shape, is
// logged and dropped.
#include <string>

#include "engine/java/java_bridge.h"

class OTADSListener : public engine::java::JavaProxy {
 public:
  OTADSListener();
  engine::java::JavaValue invoke(const std::string& method, engine::java::JavaArgs& args) override;
};
