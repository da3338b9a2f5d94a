#pragma once
// The player: finds the assets, reads the project settings, installs the engine's layers,
// boots the game and runs frames (in a window, or headless under a script).
#include <string>
#include <vector>

#include "options.h"

namespace otgame {

// Runs the player with the given command line; returns the process exit status.
int runPlayer(const std::vector<std::string>& args);

// The assets folder: the --resources option, else "assets" next to the program, in its install
// prefix (share/otgame/assets), or in the source tree. Empty when none is found.
std::string findAssets(const std::string& option, const std::string& programDir);

}  // namespace otgame
