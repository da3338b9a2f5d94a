#pragma once
// Installs the engine's layers (rendering, input, pointer events, canvas, animation, tweens,
// sound, state machines) and the framework into the frame loop, as the options ask.
#include "engine/platform/result.h"
#include "options.h"

namespace otgame {

engine::Status installLayers(const PlayerOptions& options);
// Work once the framework has booted (the boot hooks ran), before the first scene opens.
void afterBoot(const PlayerOptions& options);
// Work at exit: the --screenshot file, closing the window and the mixer.
void shutdownLayers(const PlayerOptions& options);

}  // namespace otgame
