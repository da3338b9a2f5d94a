/*
 * Passes an action's requests on to the machine behind machine_, which link() and start() set.
 * Without a machine, warnings and events go nowhere and object lookups give nullptr. A none event
 * is dropped here, before it reaches the machine.
 */
#include "engine/fsm/state_action.h"

#include "engine/fsm/state_machine.h"

namespace engine {

void FsmStateAction::logWarning(const std::string& message) const {
  std::string where = (state_ ? state_->name() + ": " : std::string()) + className() + ": ";
  if (machine_) machine_->logWarning(where + message);
}

SceneObject* FsmStateAction::owner() const { return machine_ ? machine_->owner() : nullptr; }

SceneObject* FsmStateAction::resolve(const FsmOwnerDefault& target) const {
  return machine_ ? machine_->resolveObject(target) : nullptr;
}

void FsmStateAction::sendEvent(const FsmEventTarget& target, const FsmEvent& event) const {
  if (machine_ && !event.isNone()) machine_->sendEvent(target, event.name);
}

void FsmStateAction::sendEvent(const FsmEvent& event) const {
  if (machine_ && !event.isNone()) machine_->sendEvent(event.name);
}

}  // namespace engine
