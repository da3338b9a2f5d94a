#pragma once
// Script commands of the game layer, for walkthroughs:
//   expect progress LEVEL locked|unlocked|won   (the player's progress of that level)
// Call once at start-up, after the director has booted.
#include "engine/platform/result.h"

engine::Status installGameScriptCommands();
// Removes the command; nothing when not installed.
void uninstallGameScriptCommands();
