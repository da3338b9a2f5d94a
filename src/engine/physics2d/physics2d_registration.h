#pragma once
// Registers the 2D colliders (and the object model below them) with the class registry.
// Idempotent; main thread.
namespace engine {

void registerPhysics2dLibrary();

}  // namespace engine
