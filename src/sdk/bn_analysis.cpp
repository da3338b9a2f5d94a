/*
 * Passes reports on to the adapter held at the moment of the call; nothing is queued, so a report
 * made before Init stays lost even when an adapter is installed later.
 */
#include "sdk/bn_analysis.h"

void BNAnalysis::CustomEvent(const std::string& eventID, const OTAnalysisParams& parameters) {
  if (m_AnalysisAdapter) m_AnalysisAdapter->CustomEvent(eventID, parameters);
}

void BNAnalysis::onBegin(const std::string& missionID) {
  if (m_AnalysisAdapter) m_AnalysisAdapter->onBegin(missionID);
}

void BNAnalysis::onCompleted(const std::string& missionID) {
  if (m_AnalysisAdapter) m_AnalysisAdapter->onCompleted(missionID);
}

void BNAnalysis::onFaild(const std::string& missionID, const std::string& cause) {
  if (m_AnalysisAdapter) m_AnalysisAdapter->onFaild(missionID, cause);
}
