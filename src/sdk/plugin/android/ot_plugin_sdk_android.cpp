/*
 * Starts the services by calling static methods of one Java class and wrapping the object each
 * returns in a C++ plugin object. The constructor looks the class up once, and the later calls go
 * through pluginClass(), which is null when that lookup failed. Failures end in the log, so the
 * game gets a plugin object from an init call either way.
 */
#include "sdk/plugin/android/ot_plugin_sdk_android.h"

#include "sdk/plugin/android/java_call.h"
#include "sdk/plugin/android/ot_ads_plugin_android.h"
#include "sdk/plugin/android/ot_analysis_plugin_android.h"
#include "sdk/plugin/android/ot_other_sdk_plugin_android.h"
#include "sdk/plugin/android/utils.h"

using engine::java::JavaException;
using engine::java::JavaObject;

namespace {
constexpr const char* Owner = "OTPluginSDKAndroid";

void warnIfOff(const JavaObject& wrapper, const char* method) {
  if (!wrapper)
    engine::log::warning(std::string(Owner) + ": " + method + " gave no object; that side of the plugin is off");
}
}  // namespace

OTPluginSDKAndroid::OTPluginSDKAndroid() {
  try {
    // When the lookup throws, the optional stays empty, which is how the other methods learn that
    // the class is missing.
    m_OTPluginSDKJavaClass.emplace(Utils::OTPluginSDKClassName);
  } catch (const JavaException& e) {
    engine::log::error(std::string(Owner) + ": the native plugin is off: " + e.what());
  }
}

template <class... A>
JavaObject OTPluginSDKAndroid::initService(const char* method, A&&... args) {
  JavaObject wrapper = otplugin::callJavaStatic<JavaObject>(pluginClass(), Owner, method, std::forward<A>(args)...);
  warnIfOff(wrapper, method);
  return wrapper;
}

// The plugin object is made even when the class is missing or a step throws; it then holds a null
// wrapper. The try is needed here because the listener proxy is created outside initService, and a
// JavaException from that step would otherwise reach the game.
void OTPluginSDKAndroid::InitADS(const std::string& adsCfg, float scaleFactor) {
  JavaObject wrapper;
  if (pluginClass()) {
    try {
      m_OTADSListener = std::make_shared<OTADSListener>();
      JavaObject listener = engine::java::JavaProxy::create(m_OTADSListener);
      wrapper = initService("InitAds", adsCfg, scaleFactor, listener);
    } catch (const JavaException& e) {
      otplugin::logJavaFailure(Owner, "InitAds", e);
    }
  }
  m_OTADSPlugin = std::make_shared<OTADSPluginAndroid>(wrapper);
}

void OTPluginSDKAndroid::InitAnalysis(const std::string& analysisCfg) {
  m_OTAnalysisPlugin = std::make_shared<OTAnalysisPluginAndroid>(initService("InitAnalysis", analysisCfg));
}

void OTPluginSDKAndroid::InitOtherSDK(const std::string& otherSDKCfg) {
  m_OTOtherSDKPlugin = std::make_shared<OTOtherSDKPluginAndroid>(initService("InitOtherSDK", otherSDKCfg));
}

void OTPluginSDKAndroid::ExiteGame() {
  otplugin::callJavaStatic(pluginClass(), Owner, "ExiteGame");
}

std::string OTPluginSDKAndroid::ChannelName() {
  return otplugin::callJavaStatic<std::string>(pluginClass(), Owner, "GetChannelName");
}
