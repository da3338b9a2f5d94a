#pragma once
// Start-up of the input layer, called by the player and by tests.
#include <string>
#include <vector>

#include "engine/input/input_backend.h"
#include "engine/platform/result.h"

namespace engine {

// The backends' names, in table order ("sdl", "scripted"; see input_backend.h).
std::vector<std::string> inputBackendNames();

// Installs the named backend and a FramePhase::Input hook that polls it and advances the input
// state (Input::beginFrame). Installing again replaces the previous backend and hook. An unknown
// name is an error listing the known ones; the installed backend stays then.
Status installInput(const std::string& backend, const InputOptions& options = {});
// Removes the hook and the backend, and clears the input state; nothing when not installed.
void uninstallInput();
// The installed backend, or nullptr.
InputBackend* currentInputBackend();

}  // namespace engine
