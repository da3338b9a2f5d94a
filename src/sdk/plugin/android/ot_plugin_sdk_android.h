#pragma once
// The native plugin on Android, reached through the Java bridge (whichever backend is installed):
// the static methods of "com.oltra.otpluginsdk.OTPluginSDK" start the three services and return
// their Java wrapper objects.
//
//   "InitAds"      (String adsCfg, float scaleFactor, OTADSListener listener) -> ads wrapper
//   "InitAnalysis" (String analysisCfg)   -> analytics wrapper
//   "InitOtherSDK" (String otherSDKCfg)   -> other-SDK wrapper
//   "ExiteGame"    ()                     -> void
//   "GetChannelName" ()                   -> String
//
// A missing class, a Java exception or a wrapper that comes back null is logged and leaves that
// service off (its plugin object does nothing and answers false); nothing reaches the game as an
// exception. One system exists per run, so the plugin objects and the listener proxy are kept
// here; a second init of a service replaces its plugin object. Main thread.
#include <memory>
#include <optional>
#include <string>

#include "engine/java/java_bridge.h"
#include "sdk/plugin/android/ot_ads_listener.h"
#include "sdk/plugin/ot_system.h"

class OTPluginSDKAndroid : public OTSystem {
 public:
  // Looks up the plugin's Java class (logged when it is missing).
  OTPluginSDKAndroid();

  void InitADS(const std::string& adsCfg, float scaleFactor) override;
  void InitAnalysis(const std::string& analysisCfg) override;
  void InitOtherSDK(const std::string& otherSDKCfg) override;
  void ExiteGame() override;
  std::string ChannelName() override;
  std::shared_ptr<::OTADSPlugin> OTADSPlugin() override { return m_OTADSPlugin; }
  std::shared_ptr<::OTAnalysisPlugin> OTAnalysisPlugin() override { return m_OTAnalysisPlugin; }
  std::shared_ptr<::OTOtherSDKPlugin> OTOtherSDKPlugin() override { return m_OTOtherSDKPlugin; }

 private:
  // A static method of the plugin class returning an object; a null object when the class is
  // missing or Java threw (logged).
  template <class... A>
  engine::java::JavaObject initService(const char* method, A&&... args);
  // nullptr when the class was not found.
  const engine::java::JavaClass* pluginClass() const {
    return m_OTPluginSDKJavaClass ? &*m_OTPluginSDKJavaClass : nullptr;
  }

  std::shared_ptr<::OTADSPlugin> m_OTADSPlugin;
  std::shared_ptr<::OTAnalysisPlugin> m_OTAnalysisPlugin;
  std::shared_ptr<::OTOtherSDKPlugin> m_OTOtherSDKPlugin;
  std::optional<engine::java::JavaClass> m_OTPluginSDKJavaClass;
  std::shared_ptr<OTADSListener> m_OTADSListener;
};
