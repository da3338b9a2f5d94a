/*
 * Hands the ads operations to the Java wrapper through callJava, which finds the method by its
 * text. The compiler cannot check these texts, so they must match the Java names letter for
 * letter, "Destory" included. Renaming a C++ method must leave its text alone.
 */
#include "sdk/plugin/android/ot_ads_plugin_android.h"

#include "sdk/plugin/android/java_call.h"

using otplugin::callJava;

namespace {
// Names this class in the log line written when a Java call throws.
constexpr const char* Owner = "OTADSPluginAndroid";
}

void OTADSPluginAndroid::Create(const std::string& name) { callJava(m_OTADSWarpper, Owner, "Create", name); }

void OTADSPluginAndroid::LoadAds(const std::string& name) { callJava(m_OTADSWarpper, Owner, "LoadAds", name); }

void OTADSPluginAndroid::ShowAds(const std::string& name) { callJava(m_OTADSWarpper, Owner, "ShowAds", name); }

void OTADSPluginAndroid::HideAds(const std::string& name) { callJava(m_OTADSWarpper, Owner, "HideAds", name); }

// False can mean not ready, no wrapper or a Java exception; of these, callJava logs just the
// exception.
bool OTADSPluginAndroid::AdsIsReady(const std::string& name) {
  return callJava<bool>(m_OTADSWarpper, Owner, "AdsIsReady", name);
}

void OTADSPluginAndroid::ForceUpdatePosition(const std::string& name, int x, int y) {
  callJava(m_OTADSWarpper, Owner, "ForceUpdatePosition", name, x, y);
}

void OTADSPluginAndroid::Destory(const std::string& name) { callJava(m_OTADSWarpper, Owner, "Destory", name); }

bool OTADSPluginAndroid::IsPermission(const std::string& name) {
  return callJava<bool>(m_OTADSWarpper, Owner, "IsPermission", name);
}
