#pragma once
// The desktop window's own controls, beside the game's (Escape is the game's back key): F11
// switches fullscreen, F12 saves the frame drawn as a PNG into the data folder's screenshots/;
// the log says when the window goes to the background (the game and its music pause) and back.
#include <string>

#include "engine/platform/result.h"

namespace otgame {

engine::Status installWindowControls();
void uninstallWindowControls();

// The file of a screenshot taken now: <folder>/otgame-YYYYMMDD-HHMMSS.png, with -2, -3, … when
// a file of that second exists already.
std::string screenshotFileIn(const std::string& folder);

}  // namespace otgame
