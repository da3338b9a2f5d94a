/*
 * Carries a drop from the drag to a state machine and the answer back. DropJudge matches the
 * payload against the object's name, OnDrop hands the same drag data to the registered handlers,
 * and onPointerClick writes its decision into the payload's IsDelete. Several drop states may
 * share one component, so its handler list decides whether the object remains a target.
 */
#include "game/bag/bn_item_drop.h"

#include <algorithm>

#include "engine/object/scene_object.h"
#include "game/bag/bn_item_drag_data_object.h"

bool BNItemDropComponent::DropJudge(DragDataInfo& dragDataInfo) {
  const BNItemDragDataObject* payload = BNItemDragDataObject::From(dragDataInfo);
  if (!payload) return false;
  const auto& targets = payload->Vo.UseTarget;
  return std::find(targets.begin(), targets.end(), sceneObject()->name()) != targets.end();
}

void BNItemDropComponent::OnDrop(DragDataInfo& dragDataInfo) { OnDropHandle.invoke(dragDataInfo); }

void BNItemDrop::reset() {
  gameObject = engine::FsmOwnerDefault{};
  fsmName = engine::FsmString{};
  variableName = engine::FsmString{};
  isDeleteItem = engine::FsmBool(true);
  Event = engine::FsmEvent{};
}

void BNItemDrop::onEnter() {
  go = resolve(gameObject);
  if (engine::SceneObject* target = go.get()) {
    auto* drop = target->getComponent<BNItemDropComponent>();
    // Created on demand and left on the object afterwards; onExit only takes the handler off and
    // updates the filter.
    if (!drop) drop = target->addComponent<BNItemDropComponent>();
    drop->RaycasetValid = true;
    drop->OnDropHandle.add(handler());
    m_ItemDropComponent = drop;
  }
  // The handler stays registered while the state is active.
  finish();
}

void BNItemDrop::onExit() {
  BNItemDropComponent* drop = m_ItemDropComponent.get();
  if (!drop) return;
  drop->OnDropHandle.remove(handler());
  // Another drop state still active on the same object keeps it a target.
  drop->RaycasetValid = !drop->OnDropHandle.empty();
  m_ItemDropComponent = nullptr;
}

engine::StateMachineComponent* BNItemDrop::receivingMachine() {
  const std::string name = fsmName.value();
  if (go != goLastFrame || name != fsmNameLastFrame) {
    goLastFrame = go;
    fsmNameLastFrame = name;
    fsm = go ? engine::StateMachineComponent::find(go.get(), name) : nullptr;
  }
  return fsm.get();
}

void BNItemDrop::onPointerClick(DragDataInfo& dragDataInfo) {
  BNItemDragDataObject* payload = BNItemDragDataObject::From(dragDataInfo);
  if (!payload) return;
  if (!fsmName.isNone()) {
    engine::StateMachineComponent* receiver = receivingMachine();
    if (!receiver) {
      // Accepted for the drag manager, but nothing is told and the copy goes back to the bag.
      logWarning("Could not find FSM: " + fsmName.value());
      return;
    }
    if (engine::FsmVariable* variable = receiver->findIntVariable(variableName.value()))
      variable->set<int>(payload->Vo.ID);
    else
      logWarning("Could not find variable: " + variableName.value());
  }
  // Also reached when no machine is named or the variable is not found; only a missing machine
  // returns earlier, which leaves IsDelete untouched. When several drop states share the object,
  // the last handler to get here decides.
  payload->IsDelete = isDeleteItem.value();
  sendEvent(Event);
}
