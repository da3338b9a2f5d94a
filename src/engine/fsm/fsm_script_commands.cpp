/*
 * Implements the script check that a machine on an object is in a given state. The path leads to
 * the object, the machine is chosen by name or by being the only one, and its active state name is
 * compared with the last word. A failure returns an Error that tells what was found instead.
 */
#include "engine/fsm/fsm_script_commands.h"

#include <string>

#include "engine/fsm/state_machine_component.h"
#include "engine/pointer/pointer_script_commands.h"
#include "engine/runtime/script.h"

namespace engine {
namespace {

std::string stateOf(const StateMachineComponent& c) {
  std::string state = c.machine().activeStateName();
  return state.empty() ? "in no state (not started)" : "in " + state;
}

// "A (in Closed), B (in Open)": what a failing expectation found on the object.
std::string listMachines(const std::vector<StateMachineComponent*>& machines) {
  std::string list;
  for (auto* c : machines) list += (list.empty() ? "" : ", ") + c->machineName() + " (" + stateOf(*c) + ")";
  return list;
}

ScriptRunner::Outcome expectMachineCommand(const ScriptLine& l) {
  const std::string& path = l.words[2];
  // Without a machine name the line has four words, with one it has five; words[3] is the machine
  // name only in the longer form, and the state is the last word in both.
  const bool named = l.words.size() == 5;
  const std::string& wanted = l.words.back();
  auto object = resolveScriptObject(path);
  if (!object) return {Error{object.error()}, {}};
  auto machines = object.value()->getComponents<StateMachineComponent>();
  if (machines.empty()) return {Error{path + " has no state machine"}, {}};
  StateMachineComponent* machine = nullptr;
  if (named) {
    machine = StateMachineComponent::find(object.value(), l.words[3]);
    if (!machine) return {Error{path + " has no state machine " + l.words[3] + "; it has " + listMachines(machines)}, {}};
  } else if (machines.size() > 1) {
    // Picking the first of several would make the result depend on the order of the components.
    return {Error{path + " has " + std::to_string(machines.size()) + " state machines, name one: " + listMachines(machines)}, {}};
  } else {
    machine = machines.front();
  }
  if (machine->machine().activeStateName() != wanted)
    return {Error{"expected " + path + " " + machine->machineName() + " in " + wanted + ", it is " + stateOf(*machine)}, {}};
  return {};
}

}  // namespace

void registerFsmScriptCommands() { ScriptRunner::registerCommand("expect machine", expectMachineCommand); }

}  // namespace engine
