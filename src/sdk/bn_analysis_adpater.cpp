/*
 * Looks up the plugin's analytics object afresh for each report and keeps no copy, so this adapter
 * can be installed before that object exists and starts to deliver once the lookup answers
 * non-null.
 */
#include "sdk/bn_analysis_adpater.h"

#include "sdk/plugin/ot_plugin_sdk_mgr.h"

void BNAnalysisAdpater::CustomEvent(const std::string& eventID, const OTAnalysisParams& parameters) {
  if (auto plugin = OTPluginSDKMgr::OTAnalysisPlugin()) plugin->CustomEvent(eventID, parameters);
}

void BNAnalysisAdpater::onBegin(const std::string& missionID) {
  if (auto plugin = OTPluginSDKMgr::OTAnalysisPlugin()) plugin->onBegin(missionID);
}

void BNAnalysisAdpater::onCompleted(const std::string& missionID) {
  if (auto plugin = OTPluginSDKMgr::OTAnalysisPlugin()) plugin->onCompleted(missionID);
}

void BNAnalysisAdpater::onFaild(const std::string& missionID, const std::string& cause) {
  if (auto plugin = OTPluginSDKMgr::OTAnalysisPlugin()) plugin->onFaild(missionID, cause);
}
