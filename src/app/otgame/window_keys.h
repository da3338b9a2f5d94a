#pragma once
// The desktop window's own keys, beside the game's (Escape is the game's back key): F11 switches
// fullscreen, F12 saves the frame drawn as a PNG into the data folder's screenshots/.
#include <string>

#include "engine/platform/result.h"

namespace otgame {

engine::Status installWindowKeys();
void uninstallWindowKeys();

// The file of a screenshot taken now: <folder>/otgame-YYYYMMDD-HHMMSS.png, with -2, -3, … when
// a file of that second exists already.
std::string screenshotFileIn(const std::string& folder);

}  // namespace otgame
