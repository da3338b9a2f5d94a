/*
 * Makes state machines available to scenes and scripts in one call: the canvas layer first, then
 * the classes and action groups, then the loader key and the script command.
 */
#include "engine/fsm/fsm_registration.h"

#include "engine/canvas/canvas_registration.h"
#include "engine/fsm/actions/generic_actions.h"
#include "engine/fsm/fsm_loader.h"
#include "engine/fsm/fsm_script_commands.h"
#include "engine/fsm/state_action.h"
#include "engine/fsm/state_machine_component.h"
#include "engine/object/registry.h"
#include "engine/scene/object_loader.h"

namespace engine {

void registerFsmLibrary() {
  // The display and tween actions work on sprites, graphics and texts (through the tweens).
  registerCanvasLibrary();
  registerClass<StateMachineComponent>("StateMachineComponent", "Behaviour");
  // The loader accepts an action type only if isA("FsmStateAction") holds, so this name must stay
  // the same as the string tested there.
  registerClass<FsmStateAction>("FsmStateAction", "Object");
  registerObjectActions();
  registerEventActions();
  registerVariableActions();
  registerCallActions();
  registerDisplayActions();
  registerTweenActions();
  ObjectLoader::registerKey("stateMachines", addStateMachines);
  registerFsmScriptCommands();
}

}  // namespace engine
