#pragma once
// Other SDKs on Android: "CustomMethod" (String sdkName, String methodName) of the Java wrapper
// that "InitOtherSDK" returned. Without a wrapper, or when Java throws (logged), nothing.
// Main thread.
#include "engine/java/java_bridge.h"
#include "sdk/plugin/ot_plugins.h"

class OTOtherSDKPluginAndroid : public OTOtherSDKPlugin {
 public:
  explicit OTOtherSDKPluginAndroid(engine::java::JavaObject wrapper) : m_OTOtherSDKWrapper(std::move(wrapper)) {}

  void CustomMethod(const std::string& sdkName, const std::string& methodName) override;

 private:
  engine::java::JavaObject m_OTOtherSDKWrapper;
};
