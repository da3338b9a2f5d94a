#pragma once
// The game's analytics facade: missions (levels, rewarded videos) go to the installed adapter;
// without one every report is dropped. Main thread.
#include <memory>
#include <string>

#include "sdk/ianalysis_adapter.h"

class BNAnalysis {
 public:
  // The mission id of a rewarded video.
  static inline const std::string VideoMission = "观看视频";

  // Installs the adapter, replacing any earlier one; nullptr removes it.
  static void Init(std::shared_ptr<IAnalysisAdapter> adapter) { m_AnalysisAdapter = std::move(adapter); }
  static IAnalysisAdapter* Adapter() { return m_AnalysisAdapter.get(); }

  static void CustomEvent(const std::string& eventID, const OTAnalysisParams& parameters = {});
  static void onBegin(const std::string& missionID);
  static void onCompleted(const std::string& missionID);
  static void onFaild(const std::string& missionID, const std::string& cause);

 private:
  static inline std::shared_ptr<IAnalysisAdapter> m_AnalysisAdapter;
};
