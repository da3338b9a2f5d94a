#pragma once
// Scene objects that take bag items. BNItemDropComponent is the drop target on the object: it
// accepts a bag drag whose item names the object in UseTarget, runs the drop handlers registered
// on it, and, as a raycast filter, keeps the object out of pointer hits while no drop state is
// active. BNItemDrop is the state action that makes its object such a target while its state is
// active; an accepted drop writes the item id into a chosen machine's variable, sets whether
// the bag consumes the copy and sends the action's event. Main thread.
#include <string>

#include "core/delegate.h"
#include "engine/fsm/fsm_params.h"
#include "engine/fsm/state_action.h"
#include "engine/fsm/state_machine_component.h"
#include "engine/object/registry.h"
#include "ui/drag_manager.h"
#include "ui/ot_callback_list.h"
#include "ui/ot_raycast_filter.h"

class BNItemDropComponent : public DropComponent, public IOTRaycastFilter {
 public:
  using VoidDelegate = OTDelegate<void(DragDataInfo& dragDataInfo)>;

  bool RaycasetValid = true;
  OTCallbackList<VoidDelegate> OnDropHandle;

  // True exactly for a bag drag whose item lists this object's name (case-sensitive) in UseTarget.
  bool DropJudge(DragDataInfo& dragDataInfo) override;
  // Runs every drop handler, in the order they were added.
  void OnDrop(DragDataInfo& dragDataInfo) override;
  bool IsRaycastValid() const override { return RaycasetValid; }

  static void reflect(engine::ClassBuilder<BNItemDropComponent>& b) {
    b.field("RaycasetValid", &BNItemDropComponent::RaycasetValid);
  }
};

class BNItemDrop : public engine::FsmStateAction {
 public:
  engine::FsmOwnerDefault gameObject;
  // The machine on the target that receives the item id (none: no variable is written).
  engine::FsmString fsmName;
  engine::FsmString variableName;
  engine::FsmBool isDeleteItem{true};
  engine::FsmEvent Event;

  void onEnter() override;
  void onExit() override;
  void reset() override;

  // The drop handler; runs only for drops the target accepted.
  void onPointerClick(DragDataInfo& dragDataInfo);

  BNItemDropComponent* ItemDropComponent() const { return m_ItemDropComponent.get(); }

  static void reflect(engine::ClassBuilder<BNItemDrop>& b) {
    b.field("gameObject", &BNItemDrop::gameObject)
        .field("fsmName", &BNItemDrop::fsmName)
        .field("variableName", &BNItemDrop::variableName)
        .field("isDeleteItem", &BNItemDrop::isDeleteItem)
        .field("Event", &BNItemDrop::Event);
  }

 private:
  BNItemDropComponent::VoidDelegate handler() {
    return BNItemDropComponent::VoidDelegate::Bind<&BNItemDrop::onPointerClick>(this);
  }
  // The receiving machine, looked up again only when the target or the name changed.
  engine::StateMachineComponent* receivingMachine();

  engine::Ref<BNItemDropComponent> m_ItemDropComponent;
  engine::Ref<engine::SceneObject> go;
  engine::Ref<engine::SceneObject> goLastFrame;
  std::string fsmNameLastFrame;
  engine::Ref<engine::StateMachineComponent> fsm;
};
