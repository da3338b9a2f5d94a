#pragma once
// Start-up of the canvas layer.
#include "engine/platform/result.h"

namespace engine {

// Runs the layout and rebuild stages once per frame (FramePhase::Animation, so headless runs
// get them too), draws overlay canvases after the cameras, and teaches the script commands
// where a UI object is on the screen (its rectangle's centre). Call once at start-up, after installRenderer(); calling again does nothing.
Status installCanvas();
// Takes the stages, the overlay drawing and the screen points away; nothing when not installed.
void uninstallCanvas();

}  // namespace engine
