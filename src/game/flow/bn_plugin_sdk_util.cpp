/*
 * Brings up the native plugin layer in a fixed order: key, plugin system, other-SDK side,
 * analytics, then ads from a delayed routine. Each side reads its own configuration through
 * _loadConfig and returns early without text, so one failing leaves the others running. The key
 * stays in m_Key because the ads routine still needs it after Init has returned.
 */
#include "game/flow/bn_plugin_sdk_util.h"

#include <memory>

#include "core/director/ot_director.h"
#include "engine/platform/log.h"
#include "engine/scene/resources.h"
#include "sdk/ads/ot_ads_to_bn_ads_adpater.h"
#include "sdk/bn_ads_manager.h"
#include "sdk/bn_analysis.h"
#include "sdk/bn_analysis_adpater.h"
#include "sdk/plugin/android/ot_plugin_sdk_android.h"
#include "sdk/plugin/ot_plugin_sdk_mgr.h"

namespace {

// The phone build keeps the plain ad ids; everywhere else Chinese players get the "-zh" units.
#if defined(__ANDROID__)
constexpr bool kIsZhAds = false;
#else
constexpr bool kIsZhAds = true;
#endif

// One handle serves both adding and removing, so ResetForTests takes off the same method that
// _initOtherSDKCfg put on.
const EscapeButtonHandle& exitGameHandle() {
  static const EscapeButtonHandle handle = EscapeButtonHandle::Bind<&OTPluginSDKMgr::ExiteGame>();
  return handle;
}

}  // namespace

void BNPluginSDKUtil::Init(const std::string& key) {
  m_Key = OTEncrypt::Utf8(key);
  OTPluginSDKMgr::Init(std::make_shared<OTPluginSDKAndroid>());
  _initOtherSDKCfg();
  _initAnalytics();
  // On the director, so the start survives the first scene change.
  if (OTDirector* director = OTDirector::SP()) director->StartRoutine(delayInitADS(), "delayInitADS");
}

std::optional<std::string> BNPluginSDKUtil::_loadConfig(const char* resource) {
  std::optional<std::string> bytes = engine::Resources::loadText(resource);
  if (!bytes) return std::nullopt;
  std::optional<std::string> text = OTEncrypt::DecryptToString(OTBytes(bytes->begin(), bytes->end()), m_Key);
  // Passing a garbled or empty text on would start that SDK misconfigured.
  if (!text)
    engine::log::error(std::string("BNPluginSDKUtil: ") + resource +
                       " does not decipher with the launch key (wrong key or damaged data); that side of the plugin stays off");
  return text;
}

void BNPluginSDKUtil::_initOtherSDKCfg() {
  std::optional<std::string> text = _loadConfig(OtherSDKCfg);
  if (!text) return;
  OTPluginSDKMgr::InitOtherSDK(*text);
  OTDirector::AddEscapeButtonMethod(exitGameHandle());
}

void BNPluginSDKUtil::_initAnalytics() {
  std::optional<std::string> text = _loadConfig(AnalyticsCfg);
  if (!text) return;
  OTPluginSDKMgr::InitAnalysis(*text);
  BNAnalysis::Init(std::make_shared<BNAnalysisAdpater>());
}

engine::Routine BNPluginSDKUtil::delayInitADS() {
  co_await engine::waitSeconds(0.1f);
  // Read after the wait, so clearing the flag within that 0.1 s still keeps the ads side off.
  if (!AdsSideEnabled) co_return;
  std::optional<std::string> text = _loadConfig(ADSCfg);
  if (!text) co_return;
  auto adapter = std::make_shared<OTAdsToBNAdsAdpater>();
  const OTDirector* director = OTDirector::SP();
  // The adapter gets the inverse scale: a UI scale of 2 gives 0.5. No director, or a scale of zero
  // or below, counts as 1, which also avoids a division by zero.
  const float uiScale = director && director->UIScale() > 0 ? director->UIScale() : 1.0f;
  adapter->Init(*text, 1.0f / uiScale, kIsZhAds);
  BNADSManager::Init(std::move(adapter));
}

void BNPluginSDKUtil::ResetForTests() {
  m_Key.clear();
  AdsSideEnabled = true;
  OTDirector::RemoveEscapeButtonMethod(exitGameHandle());
}
