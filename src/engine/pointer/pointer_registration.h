#pragma once
// Registers what the pointer layer offers: the event system, the input modules and raycasters,
// and the script commands tap, drag, key, "expect object" and screenshot; with the render layer
// it builds on. Idempotent; main thread.
namespace engine {

void registerPointerLibrary();

}  // namespace engine
