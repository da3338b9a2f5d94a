#pragma once
// Start-up of the state-machine layer. The player calls installStateMachines() once after the
// resource root is set; tests call it in their fixture. It declares the project's global
// variables (resource "FsmGlobals") and adds the frame hook that runs timed destructions.
#include "engine/platform/result.h"

namespace engine {

Status installStateMachines();
// Removes the hook and forgets the pending timed destructions; nothing when not installed.
void uninstallStateMachines();

}  // namespace engine
