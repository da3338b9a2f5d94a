#pragma once
// Builds state machines from the JSON of a scene or template. An object entry carries them as
//   "stateMachines": [ {
//     "name": "DrawerLogic",                 // default "FSM"
//     "startState": "Closed",                // default: the first state
//     "restartOnEnable": true,               // default true
//     "variables": {"count": {"type": "int", "value": 0}},
//     "globalTransitions": {"RESET": "Closed"},
//     "states": [ {"name": "Closed",
//                  "actions": [ {"type": "ActivateObject", "activate": false} ],
//                  "transitions": {"TAP": "Open"}} ] } ]
// The loader key "stateMachines" is registered when this library is linked. Errors name the
// file, the JSON path and the unknown action, variable or state.
#include "engine/fsm/state_machine.h"
#include "engine/object/field_codec.h"
#include "engine/platform/json.h"

namespace engine {

class SceneObject;

// Fills `machine` from one entry; `ctx` is at the entry.
Status buildStateMachine(const Json& entry, StateMachine& machine, FieldContext& ctx);

// Adds one StateMachineComponent per entry of the list to `object`.
Status addStateMachines(SceneObject& object, const Json& list, FieldContext& ctx);

}  // namespace engine
