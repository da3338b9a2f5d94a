#pragma once
// How the desktop's simulated native plugin behaves, as the player's options choose it:
//   --ads fill          every ad loads after a short delay (the default)
//   --ads nofill        the network has no ad to serve: every load fails with "no fill"
//   --ads fail          every load fails with a network error
//   --ads nopermission  ads load, but the native side permits none of them
//   --channel NAME      the distribution channel the plugin reports (default "default")
// Read by the stand-ins when the game calls them, so the options may be set before or after the
// Java bridge starts. Any thread.
#include <optional>
#include <string>
#include <vector>

enum class OTSimulatedAdsFill { Fill, NoFill, Fail, NoPermission };

struct OTSimulatedPluginOptions {
  OTSimulatedAdsFill fill = OTSimulatedAdsFill::Fill;
  std::string channel = "default";
};

// The names of --ads that choose a fill, in help order.
std::vector<std::string> simulatedAdsFillNames();
std::optional<OTSimulatedAdsFill> simulatedAdsFillNamed(const std::string& name);

void setSimulatedPluginOptions(const OTSimulatedPluginOptions& options);
OTSimulatedPluginOptions simulatedPluginOptions();
