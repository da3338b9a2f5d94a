/*
 * Turns the JSON entry of a state machine into the variables, states, actions and transitions of a
 * StateMachine, and gives a scene object one component per entry. The build has a fixed order:
 * variables, then the bare states, then their actions and transitions, then the target check, the
 * start state and link(). Each step leans on what earlier ones put into the machine. The first
 * error ends the build and leaves the machine partly filled; the FieldContext scopes opened on the
 * way supply the JSON path of the message.
 */
#include "engine/fsm/fsm_loader.h"

#include "engine/fsm/state_machine_component.h"
#include "engine/object/registry.h"
#include "engine/scene/object_loader.h"

namespace engine {

namespace {

// Refuses misspelt keys, which would otherwise be ignored without a word. Callers check first that
// `entry` is an object, since the iterator has keys only there.
Status checkKeys(const Json& entry, std::initializer_list<const char*> known, const char* what, FieldContext& ctx) {
  for (auto it = entry.begin(); it != entry.end(); ++it) {
    bool ok = false;
    for (const char* k : known) ok = ok || it.key() == k;
    if (!ok) {
      FieldContext::Scope s(ctx, it.key());
      return ctx.error(std::string("unknown key \"") + it.key() + "\" of " + what);
    }
  }
  return Status::success();
}

// Hands each event and target pair to `add`, so states and the machine's global transitions share
// one parser. Targets are not looked up here, only required to be strings; checkTargets does the
// lookup later and relies on that. Pairs before a faulty one have already been added.
Status readTransitions(const Json& j, FieldContext& ctx, const std::function<void(std::string, std::string)>& add) {
  if (!j.is_object()) return ctx.error("expected an object {\"EVENT\": \"State\"}");
  for (auto it = j.begin(); it != j.end(); ++it) {
    FieldContext::Scope s(ctx, it.key());
    if (it.key().empty()) return ctx.error("a transition needs an event name");
    if (!it.value().is_string()) return ctx.error("expected the name of the target state");
    add(it.key(), it.value().get<std::string>());
  }
  return Status::success();
}

// Creates an action by its registered type name and reads its fields. The state receives it only
// at the very end, so an action that fails to read is destroyed here and never becomes part of the
// machine.
Status readAction(const Json& entry, FsmState& state, FieldContext& ctx) {
  if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
    return ctx.error("an action needs a \"type\"");
  const std::string type = entry["type"].get<std::string>();
  const ClassInfo* info = ClassRegistry::get().find(type);
  if (!info) return ctx.error("unknown action \"" + type + "\"");
  // The isA test is what makes the static_cast below valid; without it any registered class could
  // be named as an action.
  if (!info->isA("FsmStateAction") || !info->creatable())
    return ctx.error("\"" + type + "\" is not a state action");
  auto object = info->create();
  // Ownership passes from `object` to `action` in one statement, so no return in between can leak
  // the instance.
  auto action = std::unique_ptr<FsmStateAction>(static_cast<FsmStateAction*>(object.release()));
  // The type name stands in as the action's name unless the entry brings its own.
  action->setName(type);
  if (entry.contains("name")) {
    FieldContext::Scope s(ctx, "name");
    if (!entry["name"].is_string()) return ctx.error("expected a string");
    action->setName(entry["name"].get<std::string>());
  }
  // Parameter codecs run in here and resolve {"var": ...} through FsmBuildScope::current(), so the
  // machine's scope must be open by now.
  if (auto s = ClassRegistry::get().readFields(*action, entry, ctx, {"type", "name"}); !s) return s;
  state.addAction(std::move(action));
  return Status::success();
}

Status readState(const Json& entry, StateMachine& machine, FieldContext& ctx) {
  // The lookup can be dereferenced because buildStateMachine has validated the name and added a
  // state for this entry beforehand.
  FsmState& state = *machine.findState(entry["name"].get<std::string>());
  if (auto s = checkKeys(entry, {"name", "actions", "transitions"}, "a state", ctx); !s) return s;
  if (entry.contains("actions")) {
    FieldContext::Scope s(ctx, "actions");
    const Json& actions = entry["actions"];
    if (!actions.is_array()) return ctx.error("expected a list of actions");
    for (std::size_t i = 0; i < actions.size(); ++i) {
      FieldContext::Scope si(ctx, std::to_string(i));
      if (auto st = readAction(actions[i], state, ctx); !st) return st;
    }
  }
  if (entry.contains("transitions")) {
    FieldContext::Scope s(ctx, "transitions");
    if (auto st = readTransitions(entry["transitions"], ctx,
                                  [&](std::string e, std::string t) { state.addTransition(std::move(e), std::move(t)); });
        !st)
      return st;
  }
  return Status::success();
}

// Transition targets are checked where they are written, so the message points at them.
Status checkTargets(const Json& entry, const StateMachine& machine, FieldContext& ctx) {
  // Converts targets to strings without testing them, so it must run after readTransitions has
  // accepted the same objects. With {"TAP": "Open"} and no state "Open", the error is placed at
  // the key TAP.
  auto check = [&](const Json& transitions) -> Status {
    for (auto it = transitions.begin(); it != transitions.end(); ++it) {
      FieldContext::Scope s(ctx, it.key());
      if (!machine.findState(it.value().get<std::string>()))
        return ctx.error("transition \"" + it.key() + "\" goes to unknown state \"" + it.value().get<std::string>() + "\"");
    }
    return Status::success();
  };
  if (entry.contains("globalTransitions")) {
    FieldContext::Scope s(ctx, "globalTransitions");
    if (auto st = check(entry["globalTransitions"]); !st) return st;
  }
  const Json& states = entry["states"];
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (!states[i].contains("transitions")) continue;
    FieldContext::Scope si(ctx, "states/" + std::to_string(i) + "/transitions");
    if (auto st = check(states[i]["transitions"]); !st) return st;
  }
  return Status::success();
}

}  // namespace

// Expects a machine without states of its own: one that shares a name with an entry in the list
// would be reported as declared twice.
Status buildStateMachine(const Json& entry, StateMachine& machine, FieldContext& ctx) {
  if (!entry.is_object()) return ctx.error("expected a state machine object");
  if (auto s = checkKeys(entry, {"name", "startState", "restartOnEnable", "variables", "globalTransitions", "states"},
                         "a state machine", ctx);
      !s)
    return s;
  if (entry.contains("name")) {
    FieldContext::Scope s(ctx, "name");
    if (!entry["name"].is_string() || entry["name"].get<std::string>().empty()) return ctx.error("expected a name");
    machine.setName(entry["name"].get<std::string>());
  }
  if (entry.contains("restartOnEnable")) {
    FieldContext::Scope s(ctx, "restartOnEnable");
    if (!entry["restartOnEnable"].is_boolean()) return ctx.error("expected true or false");
    machine.setRestartOnEnable(entry["restartOnEnable"].get<bool>());
  }
  if (entry.contains("variables")) {
    FieldContext::Scope s(ctx, "variables");
    // Variables come before the actions because a binding such as {"var": "count"} is resolved to
    // its variable while the action is being read.
    if (auto st = machine.variables().declare(entry["variables"], ctx.where()); !st) return st;
  }
  if (!entry.contains("states") || !entry["states"].is_array() || entry["states"].empty())
    return ctx.error("a state machine needs a list of \"states\"");
  const Json& states = entry["states"];
  // Every state exists before any action is read, so actions may name any state.
  for (std::size_t i = 0; i < states.size(); ++i) {
    FieldContext::Scope si(ctx, "states/" + std::to_string(i));
    if (!states[i].is_object() || !states[i].contains("name") || !states[i]["name"].is_string() ||
        states[i]["name"].get<std::string>().empty())
      return ctx.error("a state needs a \"name\"");
    const std::string name = states[i]["name"].get<std::string>();
    // For the names Closed, Open, Closed the third entry finds the first one's state, and the
    // error points at states/2.
    if (machine.findState(name)) return ctx.error("state \"" + name + "\" is declared twice");
    machine.addState(name);
  }
  // From here to the end of the function this machine is the one that bindings and sent events
  // refer to. The destructor puts the previous machine back on the error returns too.
  FsmBuildScope scope(machine);
  for (std::size_t i = 0; i < states.size(); ++i) {
    FieldContext::Scope si(ctx, "states/" + std::to_string(i));
    if (auto st = readState(states[i], machine, ctx); !st) return st;
  }
  if (entry.contains("globalTransitions")) {
    FieldContext::Scope s(ctx, "globalTransitions");
    if (auto st = readTransitions(entry["globalTransitions"], ctx,
                                  [&](std::string e, std::string t) { machine.addGlobalTransition(std::move(e), std::move(t)); });
        !st)
      return st;
  }
  // Needs both the complete set of states and transitions already known to be well formed, hence
  // its place after the two reading steps.
  if (auto st = checkTargets(entry, machine, ctx); !st) return st;
  if (entry.contains("startState")) {
    FieldContext::Scope s(ctx, "startState");
    if (!entry["startState"].is_string()) return ctx.error("expected a state name");
    const std::string start = entry["startState"].get<std::string>();
    if (!machine.findState(start)) return ctx.error("unknown start state \"" + start + "\"");
    machine.setStartState(start);
  }
  // link() comes last, when states, transitions and start state are in place; ctx.error reports
  // its message in the context of the machine's entry.
  if (auto st = machine.link(); !st) return ctx.error(st.error());
  return Status::success();
}

// The component is added before its entry is read, so a failing entry leaves its component on the
// object along with those of the earlier entries.
Status addStateMachines(SceneObject& object, const Json& list, FieldContext& ctx) {
  if (!list.is_array()) return ctx.error("expected a list of state machines");
  for (std::size_t i = 0; i < list.size(); ++i) {
    FieldContext::Scope si(ctx, std::to_string(i));
    auto* component = object.addComponent<StateMachineComponent>();
    if (auto st = buildStateMachine(list[i], component->machine(), ctx); !st) return st;
    // Compares with earlier entries only, which covers each pair once. A left-out name counts as
    // "FSM", so an unnamed entry also clashes with one explicitly called "FSM". Earlier names are
    // known to be strings, as buildStateMachine has accepted them.
    for (std::size_t j = 0; j < i; ++j)
      if (list[j].value("name", "FSM") == component->machineName())
        return ctx.error("two state machines of the object are named \"" + component->machineName() + "\"");
  }
  return Status::success();
}

}  // namespace engine
