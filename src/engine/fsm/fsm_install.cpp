#include "engine/fsm/fsm_install.h"

#include "engine/fsm/delayed_destroy.h"
#include "engine/fsm/fsm_variable.h"
#include "engine/runtime/frame_loop.h"

namespace engine {

namespace {
int delayedDestroyHook = 0;
}

Status installStateMachines() {
  // Routines phase: timed destructions are due with the routines that wait for game time, and
  // the deferred destroys of the same frame take them.
  if (!delayedDestroyHook)
    delayedDestroyHook = FrameLoop::get().addHook(FramePhase::Routines, "fsm.delayedDestroy", runDelayedDestroys);
  return FsmGlobals::loadProjectGlobals();
}

void uninstallStateMachines() {
  if (!delayedDestroyHook) return;
  FrameLoop::get().removeHook(delayedDestroyHook);
  delayedDestroyHook = 0;
  clearDelayedDestroys();
}

}  // namespace engine
