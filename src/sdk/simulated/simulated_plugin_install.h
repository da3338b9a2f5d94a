#pragma once
// The player's start-up of the simulated native plugin: its options (--ads, --channel) and the
// frame hook that moves the simulated network's clock and draws its ads. Install after the
// canvas; the hook finds the plugin of whichever simulated Java backend is current, and does
// nothing with another backend. Main thread.
#include "engine/platform/result.h"
#include "sdk/simulated/simulated_plugin_options.h"

engine::Status installSimulatedPlugin(const OTSimulatedPluginOptions& options);
// Removes the hook and what the overlay drew; nothing when not installed.
void uninstallSimulatedPlugin();
