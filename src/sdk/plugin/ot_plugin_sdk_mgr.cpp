/*
 * Forwards the game's plugin calls to the one platform system held in a static pointer. The
 * forwarding methods fetch it through system(), which logs its absence, so they need just a null
 * check. Init has to come first; a second Init replaces the system, while plugin objects already
 * handed out live on through their shared pointers.
 */
#include "sdk/plugin/ot_plugin_sdk_mgr.h"

#include <stdexcept>

#include "engine/platform/log.h"

void OTPluginSDKMgr::Init(std::shared_ptr<OTSystem> system) {
  if (!system) throw std::invalid_argument("System is Null");
  m_System = std::move(system);
}

OTSystem* OTPluginSDKMgr::system(const char* operation) {
  // The operation's name is part of the first argument, so a warning about InitADS does not
  // silence one about ExiteGame.
  if (!m_System) engine::log::warningOnce(std::string("OTPluginSDKMgr.") + operation,
                                          std::string("OTPluginSDKMgr: ") + operation + " before the plugin system is installed; ignored");
  return m_System.get();
}

void OTPluginSDKMgr::InitADS(const std::string& adsCfg, float scaleFactor) {
  if (OTSystem* s = system("InitADS")) s->InitADS(adsCfg, scaleFactor);
}

void OTPluginSDKMgr::InitAnalysis(const std::string& analysisCfg) {
  if (OTSystem* s = system("InitAnalysis")) s->InitAnalysis(analysisCfg);
}

void OTPluginSDKMgr::InitOtherSDK(const std::string& otherSDKCfg) {
  if (OTSystem* s = system("InitOtherSDK")) s->InitOtherSDK(otherSDKCfg);
}

void OTPluginSDKMgr::ExiteGame() {
  if (OTSystem* s = system("ExiteGame")) s->ExiteGame();
}

void OTPluginSDKMgr::SetAppPauseOnBackground(bool pause) {
  if (OTSystem* s = system("SetAppPauseOnBackground")) s->SetAppPauseOnBackground(pause);
}

std::string OTPluginSDKMgr::ChannelName() {
  OTSystem* s = system("ChannelName");
  return s ? s->ChannelName() : std::string();
}

// The three getters test m_System directly instead of calling system(), so asking for a plugin
// before Init answers nullptr without a log entry.
std::shared_ptr<OTADSPlugin> OTPluginSDKMgr::OTADSPlugin() { return m_System ? m_System->OTADSPlugin() : nullptr; }

std::shared_ptr<OTAnalysisPlugin> OTPluginSDKMgr::OTAnalysisPlugin() {
  return m_System ? m_System->OTAnalysisPlugin() : nullptr;
}

std::shared_ptr<OTOtherSDKPlugin> OTPluginSDKMgr::OTOtherSDKPlugin() {
  return m_System ? m_System->OTOtherSDKPlugin() : nullptr;
}

void OTPluginSDKMgr::ResetForTests() {
  m_System.reset();
  ADSListener(nullptr);
}
