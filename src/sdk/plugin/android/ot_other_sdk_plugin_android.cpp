/*
 * Passes both names unchanged to the Java wrapper's method of the same name through callJava.
 */
#include "sdk/plugin/android/ot_other_sdk_plugin_android.h"

#include "sdk/plugin/android/java_call.h"

void OTOtherSDKPluginAndroid::CustomMethod(const std::string& sdkName, const std::string& methodName) {
  otplugin::callJava(m_OTOtherSDKWrapper, "OTOtherSDKPluginAndroid", "CustomMethod", sdkName, methodName);
}
