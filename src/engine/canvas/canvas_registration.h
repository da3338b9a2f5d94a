#pragma once
// Registers the canvas classes (canvas, scaler, graphics, widgets, masks, event trigger, graphic
// raycaster) with the class registry, with the pointer layer they build on. Idempotent; main
// thread.
namespace engine {

void registerCanvasLibrary();

}  // namespace engine
