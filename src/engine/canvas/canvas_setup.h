#pragma once
// Start-up of the canvas layer.
namespace engine {

// Runs the layout and rebuild stages once per frame (FramePhase::Animation, so headless runs
// get them too), draws overlay canvases after the cameras, registers the UI classes' resource
// needs, and teaches the script commands where a UI object is on the screen (its rectangle's
// centre). Call once at start-up, after installRenderer(); calling again does nothing.
void installCanvas();

}  // namespace engine
