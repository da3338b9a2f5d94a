#include "engine/fsm/fsm_install.h"

#include "engine/fsm/delayed_destroy.h"
#include "engine/fsm/fsm_variable.h"
#include "engine/runtime/frame_loop.h"

namespace engine {

Status installStateMachines() {
  static int hook = 0;
  // Routines phase: timed destructions are due with the routines that wait for game time, and
  // the deferred destroys of the same frame take them.
  if (hook == 0) hook = FrameLoop::get().addHook(FramePhase::Routines, "fsm.delayedDestroy", runDelayedDestroys);
  return FsmGlobals::loadProjectGlobals();
}

}  // namespace engine
