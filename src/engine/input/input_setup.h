#pragma once
// Start-up of the input layer, called by the player and by tests.
#include "engine/input/input_backend.h"

namespace engine {

enum class InputBackendKind { Sdl, Scripted };

// Installs the backend and a FramePhase::Input hook that polls it and advances the input state
// (Input::beginFrame). Installing again replaces the previous backend and hook.
void installInput(InputBackendKind kind, const InputOptions& options = {});
// Removes the hook and the backend, and clears the input state.
void uninstallInput();
// The installed backend, or nullptr.
InputBackend* currentInputBackend();

}  // namespace engine
