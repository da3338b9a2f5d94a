/*
 * Keeps a registry of state machines keyed by component address and switches only those entered in
 * it whose component still lives.
 */
#include "game/actions/bn_fsm_controller.h"

#include "engine/fsm/state_machine.h"

void BNFsmController::awake() {
  m_Maps.clear();
  m_SP = this;
}

void BNFsmController::onDestroy() {
  // A newer controller may have taken over as the instance; destroying an older one must leave it
  // set.
  if (m_SP.get() == this) m_SP = nullptr;
}

void BNFsmController::AddFsm(engine::StateMachineComponent* component) {
  if (!component) return;
  auto [it, added] = m_Maps.try_emplace(component, component);
  // A known address whose old component has died gets a fresh handle for the new one.
  if (!added && !it->second) it->second = component;
}

void BNFsmController::RemoveFsm(engine::StateMachineComponent* component) { m_Maps.erase(component); }

bool BNFsmController::Contains(const engine::StateMachineComponent* component) const {
  auto it = m_Maps.find(component);
  return it != m_Maps.end() && it->second;
}

void BNFsmController::ChangeFSMState(engine::StateMachineComponent* component, const std::string& stateName) {
  auto it = m_Maps.find(component);
  if (it == m_Maps.end() || !it->second) return;
  it->second->machine().switchState(stateName);
}
