/*
 * Ties a machine to the life of its component. The constructor gives the machine its component and
 * adds a handle to a shared list, the destructor takes it out, and start, update and re-enabling
 * are passed on to the machine.
 */
#include "engine/fsm/state_machine_component.h"

#include <algorithm>

#include "engine/object/registry.h"
#include "engine/object/scene_object.h"

namespace engine {

namespace {
std::vector<Ref<StateMachineComponent>>& registry() {
  static std::vector<Ref<StateMachineComponent>> list;
  return list;
}
}  // namespace

StateMachineComponent::StateMachineComponent() {
  machine_.setComponent(this);
  auto& list = registry();
  // Dead handles are dropped here, so the list stays as long as the live machines.
  std::erase_if(list, [](const Ref<StateMachineComponent>& r) { return !r; });
  list.emplace_back(this);
}

StateMachineComponent::~StateMachineComponent() {
  auto& list = registry();
  std::erase_if(list, [this](const Ref<StateMachineComponent>& r) { return !r || r.get() == this; });
}

const std::vector<Ref<StateMachineComponent>>& StateMachineComponent::all() { return registry(); }

StateMachineComponent* StateMachineComponent::find(const SceneObject* object, const std::string& name) {
  if (!object) return nullptr;
  for (auto* c : object->getComponents<StateMachineComponent>())
    if (name.empty() || c->machineName() == name) return c;
  return nullptr;
}

void StateMachineComponent::start() { machine_.start(); }

void StateMachineComponent::update() { machine_.update(); }

void StateMachineComponent::onEnable() {
  // The first enable finds wasDisabled_ false and leaves the machine to start(). A machine
  // disabled before it ever started is not restarted here either, since it is not initialised yet.
  if (wasDisabled_ && machine_.initialised() && machine_.restartOnEnable()) machine_.restart();
  wasDisabled_ = false;
}

void StateMachineComponent::onDisable() { wasDisabled_ = true; }

}  // namespace engine
