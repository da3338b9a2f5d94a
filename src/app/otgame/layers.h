#pragma once
// Starts the engine's layers (rendering, input, pointer events, canvas, animation, tweens,
// sound, state machines) and the framework in the frame loop, as the options ask, and stops
// them again in the reverse order.
#include "engine/platform/result.h"
#include "options.h"

namespace otgame {

// The first failure names its layer ("renderer: cannot open the window: ..."); the layers
// started before it are stopped again.
engine::Status installLayers(const PlayerOptions& options);
// Layers that need the booted framework (the boot hooks ran), before the first scene opens.
engine::Status installLayersAfterBoot();
// Work at exit: the --screenshot file, then every installed layer stopped, the last first.
// False when the screenshot could not be written (logged).
bool uninstallLayers(const PlayerOptions& options);

}  // namespace otgame
