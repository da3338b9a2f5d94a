#pragma once
// The keys for level authors, in every run of the player: F1 shows or hides the debug overlay,
// F5 reloads the current scene with its files read again (hot_reload.h) and reports the outcome
// on screen. They are read after the input layer, at the point of the frame where a scene load
// happens, so a reload never tears a scene down in the middle of its frame.
#include "engine/platform/result.h"

namespace otgame {

engine::Status installAuthorKeys();
void uninstallAuthorKeys();

}  // namespace otgame
