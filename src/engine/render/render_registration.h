#pragma once
// Registers what the render layer offers: the camera and renderer classes, and the loaders of
// textures, sprite atlases, sprites and materials; with the 2D colliders and the scene layer it
// builds on. Idempotent; main thread.
namespace engine {

void registerRenderLibrary();

}  // namespace engine
