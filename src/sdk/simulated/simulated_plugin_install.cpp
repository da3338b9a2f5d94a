#include "sdk/simulated/simulated_plugin_install.h"

#include <memory>

#include "engine/runtime/frame_loop.h"
#include "engine/runtime/time.h"
#include "sdk/simulated/simulated_ads_overlay.h"
#include "sdk/simulated/simulated_plugin_sdk.h"

namespace {

struct Installed {
  std::unique_ptr<OTSimulatedAdsOverlay> overlay;
  int hookId = 0;
};

// Never destroyed: an overlay left installed at exit must not outlive the World it draws into.
Installed& installed() {
  static auto* state = new Installed();
  return *state;
}

void frame() {
  std::shared_ptr<OTPluginSDKStandIn> plugin = OTPluginSDKStandIn::current();
  std::shared_ptr<OTSimulatedAdNetwork> network = plugin ? plugin->network() : nullptr;
  // First the callbacks due by this frame's time, then the drawing of what they changed.
  if (network) network->advanceTo(engine::Time::unscaledTime());
  installed().overlay->sync(network);
}

}  // namespace

engine::Status installSimulatedPlugin(const OTSimulatedPluginOptions& options) {
  uninstallSimulatedPlugin();
  setSimulatedPluginOptions(options);
  installed().overlay = std::make_unique<OTSimulatedAdsOverlay>();
  installed().hookId = engine::FrameLoop::get().addHook(engine::FramePhase::Input, "simulated plugin", frame);
  return engine::Status::success();
}

void uninstallSimulatedPlugin() {
  if (installed().hookId) engine::FrameLoop::get().removeHook(installed().hookId);
  installed().hookId = 0;
  installed().overlay.reset();
}
