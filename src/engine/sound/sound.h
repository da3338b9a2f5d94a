#pragma once
// Start-up of the sound layer.
#include <string>
#include <vector>

#include "engine/platform/result.h"

namespace engine {

// The mixers' names, in table order ("sdl", "null"; see audio_backend.h).
std::vector<std::string> audioBackendNames();

// Makes the named mixer current. "sdl" falls back to the null
// mixer (with a warning) when no device opens: a game without sound still plays. An unknown
// name is an error listing the known ones; the current mixer stays then. From then on the mixer
// pauses while the application is paused (Input::applicationPaused). Call at start-up, after
// SDL_Init; calling again replaces the mixer.
Status installSound(const std::string& backend);
// Closes the mixer (the null mixer is current again); nothing when not installed. Call before
// SDL_Quit.
void uninstallSound();

}  // namespace engine
