#pragma once
// The one door to the native plugin: the platform's OTSystem, installed once at start-up, and the
// receiver of the ads side's events.
//
// Before Init, the forwarding calls log and do nothing, ChannelName answers "" and the plugin
// getters answer nullptr; a getter also answers nullptr until its service is started, so callers
// check what they get. Main thread, except ADSListener, which any thread may read (the native
// side calls back from its own threads).
#include <atomic>
#include <memory>
#include <string>

#include "sdk/plugin/iot_ads_listener.h"
#include "sdk/plugin/ot_system.h"

class OTPluginSDKMgr {
 public:
  // Installs the platform; nullptr throws std::invalid_argument("System is Null").
  static void Init(std::shared_ptr<OTSystem> system);
  static OTSystem* System() { return m_System.get(); }

  static void InitADS(const std::string& adsCfg, float scaleFactor);
  static void InitAnalysis(const std::string& analysisCfg);
  static void InitOtherSDK(const std::string& otherSDKCfg);
  static void ExiteGame();
  static void SetAppPauseOnBackground(bool pause);
  static std::string ChannelName();

  // Not owned: the listener outlives the plugin (the ads manager lives for the whole run).
  static IOTADSListener* ADSListener() { return m_ADSListener.load(std::memory_order_acquire); }
  static void ADSListener(IOTADSListener* listener) { m_ADSListener.store(listener, std::memory_order_release); }

  static std::shared_ptr<::OTADSPlugin> OTADSPlugin();
  static std::shared_ptr<::OTAnalysisPlugin> OTAnalysisPlugin();
  static std::shared_ptr<::OTOtherSDKPlugin> OTOtherSDKPlugin();

  // Tests only: no system, no listener, as at the start of a run.
  static void ResetForTests();

 private:
  // The installed system, or nullptr after logging that `operation` found none.
  static OTSystem* system(const char* operation);

  static inline std::shared_ptr<OTSystem> m_System;
  static inline std::atomic<IOTADSListener*> m_ADSListener{nullptr};
};
