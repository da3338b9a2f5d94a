#pragma once
// The behaviour that carries a state machine on a scene object; an object may carry several,
// told apart by name. Scene files create them from the object entry's "stateMachines" list.
// The machine starts with the component's start(), runs in update(), and, when the component
// is enabled again after being disabled, starts over from its start state unless its
// restart-when-enabled flag is off. Main thread.
#include <string>
#include <vector>

#include "engine/fsm/state_machine.h"
#include "engine/object/component.h"

namespace engine {

class StateMachineComponent : public Behaviour {
 public:
  StateMachineComponent();
  ~StateMachineComponent() override;

  StateMachine& machine() { return machine_; }
  const StateMachine& machine() const { return machine_; }
  const std::string& machineName() const { return machine_.name(); }

  // A variable of this machine by name (nullptr when missing or of another type).
  FsmVariable* findVariable(const std::string& name) const { return machine_.variables().find(name); }
  FsmVariable* findIntVariable(const std::string& name) const { return machine_.variables().findInt(name); }
  // Switches the machine to `state` now; false when it is not running or has no such state.
  bool switchState(const std::string& state) { return machine_.switchState(state); }

  // The machine component of that name on `object` (the first when name is empty).
  static StateMachineComponent* find(const SceneObject* object, const std::string& name = "");
  // Every live machine component, in creation order (broadcasts use it).
  static const std::vector<Ref<StateMachineComponent>>& all();

  void start() override;
  void update() override;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  StateMachine machine_;
  bool wasDisabled_ = false;
};

}  // namespace engine
