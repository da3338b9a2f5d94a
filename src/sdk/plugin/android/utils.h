#pragma once
// The Java names the Android side of the plugin bridge talks to.
class Utils {
 public:
  // The engine's Android player activity; nothing reads it here.
  static constexpr const char* PlayerActivityClassName = "com.oltra.otengine.OTPlayerActivity";
  static constexpr const char* OTPluginSDKClassName = "com.oltra.otpluginsdk.OTPluginSDK";
  static constexpr const char* OTADSListenerClassName = "com.oltra.otpluginsdk.OTADSListener";
};
