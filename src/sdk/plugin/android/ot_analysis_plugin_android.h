#pragma once
// The analytics service on Android: the Java wrapper that "InitAnalysis" returned takes
// "CustomEvent" (String eventID, java.util.HashMap parameters or null), "onBegin" (String),
// "onCompleted" (String) and "onFaild" (String missionID, String failedCause). Without a wrapper,
// or when Java throws (logged), calls do nothing. Main thread.
#include "engine/java/java_bridge.h"
#include "sdk/plugin/ot_plugins.h"

class OTAnalysisPluginAndroid : public OTAnalysisPlugin {
 public:
  explicit OTAnalysisPluginAndroid(engine::java::JavaObject wrapper) : m_OTAnalysisWrapper(std::move(wrapper)) {}

  // No parameters: the map is null. Otherwise a HashMap of String keys; numbers travel as
  // java.lang.Double, texts and absent values as java.lang.String (absent: "").
  void CustomEvent(const std::string& eventID, const OTAnalysisParams& parameters) override;
  void onBegin(const std::string& missionID) override;
  void onCompleted(const std::string& missionID) override;
  void onFaild(const std::string& missionID, const std::string& failedCause) override;

 private:
  engine::java::JavaObject m_OTAnalysisWrapper;
};
