#include "sdk/plugin/android/ot_analysis_plugin_android.h"

#include <charconv>
#include <cmath>

#include "sdk/plugin/android/java_call.h"

using engine::java::JavaClass;
using engine::java::JavaException;
using engine::java::JavaObject;
using otplugin::callJava;

namespace {

constexpr const char* Owner = "OTAnalysisPluginAndroid";
constexpr const char* HashMapClass = "java.util.HashMap";
constexpr const char* PutSignature = "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;";

// The number as java.lang.Double's constructor reads it: the shortest text that gives the same
// double back, and Java's names for the values that are not finite.
std::string javaDoubleText(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char buffer[32];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  (void)error;  // 32 characters hold every double
  return std::string(buffer, end);
}

// A parameter as a Java object: numbers as java.lang.Double, everything else as a String, so
// that an absent value never reaches Double's constructor, which refuses the empty text.
JavaObject javaValueOf(const OTAnalysisValue& value) {
  if (const double* number = std::get_if<double>(&value))
    return JavaClass("java.lang.Double").construct(javaDoubleText(*number));
  const std::string* text = std::get_if<std::string>(&value);
  return JavaClass("java.lang.String").construct(text ? *text : std::string());
}

}  // namespace

void OTAnalysisPluginAndroid::CustomEvent(const std::string& eventID, const OTAnalysisParams& parameters) {
  if (!m_OTAnalysisWrapper) return;
  if (parameters.empty()) {
    callJava(m_OTAnalysisWrapper, Owner, "CustomEvent", eventID, JavaObject::null(HashMapClass));
    return;
  }
  JavaObject map;
  try {
    map = JavaClass(HashMapClass).construct(static_cast<int>(parameters.size()));
    for (const auto& [key, value] : parameters)
      map.callSig<JavaObject>("put", PutSignature, JavaClass("java.lang.String").construct(key), javaValueOf(value));
  } catch (const JavaException& e) {
    // Half a map would report a different event: send none.
    otplugin::logJavaFailure(Owner, "CustomEvent (building the parameters of " + eventID + ")", e);
    return;
  }
  callJava(m_OTAnalysisWrapper, Owner, "CustomEvent", eventID, map);
}

void OTAnalysisPluginAndroid::onBegin(const std::string& missionID) {
  callJava(m_OTAnalysisWrapper, Owner, "onBegin", missionID);
}

void OTAnalysisPluginAndroid::onCompleted(const std::string& missionID) {
  callJava(m_OTAnalysisWrapper, Owner, "onCompleted", missionID);
}

void OTAnalysisPluginAndroid::onFaild(const std::string& missionID, const std::string& failedCause) {
  callJava(m_OTAnalysisWrapper, Owner, "onFaild", missionID, failedCause);
}
