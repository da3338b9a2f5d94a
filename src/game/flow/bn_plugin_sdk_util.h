#pragma once
// The start-up of the native plugin layer, run by the game's start-up with the launch key: it
// installs the platform's plugin system, deciphers the three plugin configuration resources with
// the key and starts their sides:
//   "OTOtherSDKCfg"   the other-SDK side; the back key then asks the plugin to end the game
//   "OTAnalyticsCfg"  the analytics side; BNAnalysis then reports through BNAnalysisAdpater
//   "OTADSCfg"        0.1 s later, on the director: the ads side through OTAdsToBNAdsAdpater,
//                     installed into BNADSManager
// A missing resource switches its side off silently; one that does not decipher under the key
// switches it off with an error naming the resource. Main thread.
#include <optional>
#include <string>

#include "data/ot_encrypt.h"
#include "engine/runtime/routine.h"

class BNPluginSDKUtil {
 public:
  static inline const char* const OtherSDKCfg = "OTOtherSDKCfg";
  static inline const char* const AnalyticsCfg = "OTAnalyticsCfg";
  static inline const char* const ADSCfg = "OTADSCfg";

  // The player's --ads none and --ads debug keep the ads side off (no adapter, or their own).
  static inline bool AdsSideEnabled = true;

  static void Init(const std::string& key);

  // Tests only: as at the start of a run.
  static void ResetForTests();

 private:
  static void _initOtherSDKCfg();
  static void _initAnalytics();
  static engine::Routine delayInitADS();
  // The deciphered text of a configuration resource; nullopt when it is missing (silently) or does
  // not decipher (logged).
  static std::optional<std::string> _loadConfig(const char* resource);

  static inline OTBytes m_Key;
};
