/*
 * Fetches the other-SDK object at each call, so a call skipped before start-up can succeed when
 * made again later.
 */
#include "sdk/channel/other_sdk_call.h"

#include "engine/platform/log.h"
#include "sdk/plugin/ot_plugin_sdk_mgr.h"

bool CallOtherSDKMethod(const std::string& caller, const std::string& sdkName, const std::string& methodName) {
  std::shared_ptr<::OTOtherSDKPlugin> plugin = OTPluginSDKMgr::OTOtherSDKPlugin();
  if (!plugin) {
    engine::log::warning(caller + ": the native plugin's other-SDK side is not started; " + sdkName + "." +
                         methodName + " is not called");
    return false;
  }
  plugin->CustomMethod(sdkName, methodName);
  // True says that the call was handed over, not that the other SDK carried it out.
  return true;
}
