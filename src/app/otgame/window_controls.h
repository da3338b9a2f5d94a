#pragma once
// The desktop window's own controls, beside the game's (Escape is the game's back key): F11
// switches fullscreen, F12 saves the frame drawn as a PNG into the data folder's screenshots/
// (otgame-YYYYMMDD-HHMMSS.png, UTC);
// the log says when the window goes to the background (the game and its music pause) and back.
#include "engine/platform/result.h"

namespace otgame {

engine::Status installWindowControls();
void uninstallWindowControls();

}  // namespace otgame
