#pragma once
// A behaviour a level scene may carry to switch state machines by reference: machines are
// entered with AddFsm and switched with ChangeFSMState. The last one created is the instance
// SP() returns (null once it is destroyed). Level logic reaches AddFsm and RemoveFsm by name
// (CallMethod with {"ref": ..., "component": "StateMachineComponent"}). Main thread.
#include <map>
#include <string>

#include "engine/fsm/state_machine_component.h"
#include "engine/object/component.h"
#include "engine/object/registry.h"

class BNFsmController : public engine::Behaviour {
 public:
  static BNFsmController* SP() { return m_SP.get(); }

  // Enters the component; one already entered stays as it is. Nothing for null.
  void AddFsm(engine::StateMachineComponent* component);
  void RemoveFsm(engine::StateMachineComponent* component);
  // Switches an entered machine to `stateName` now (no start-state fallback); nothing for a
  // component never entered or since destroyed.
  void ChangeFSMState(engine::StateMachineComponent* component, const std::string& stateName);
  bool Contains(const engine::StateMachineComponent* component) const;

  static void reflect(engine::ClassBuilder<BNFsmController>& b) {
    b.method("AddFsm", &BNFsmController::AddFsm).method("RemoveFsm", &BNFsmController::RemoveFsm);
  }

 protected:
  void awake() override;
  void onDestroy() override;

 private:
  // Keyed by address; the handle tells whether the machine (owned by its component) still lives,
  // so an address reused by a new component is not taken for the old one.
  std::map<const engine::StateMachineComponent*, engine::Ref<engine::StateMachineComponent>> m_Maps;
  static inline engine::Ref<BNFsmController> m_SP;
};
