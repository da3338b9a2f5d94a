#pragma once
// The analytics adapter the plugin start-up installs into BNAnalysis: every mission report goes to
// the native plugin's analytics side (a report made while that side is off is dropped there).
// Main thread.
#include "sdk/ianalysis_adapter.h"

class BNAnalysisAdpater : public IAnalysisAdapter {
 public:
  void CustomEvent(const std::string& eventID, const OTAnalysisParams& parameters) override;
  void onBegin(const std::string& missionID) override;
  void onCompleted(const std::string& missionID) override;
  void onFaild(const std::string& missionID, const std::string& cause) override;
};
