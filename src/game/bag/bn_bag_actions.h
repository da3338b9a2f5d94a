#pragma once
// State actions that level logic uses to fill and empty the bag: pick an item up (at once, or
// when the machine's own object is tapped) and delete copies of an item from the bag.
#include "engine/fsm/fsm_params.h"
#include "engine/fsm/state_action.h"
#include "engine/object/registry.h"
#include "ui/ot_event_trigger_listener.h"

// With IsExecute, puts item ItemID into the bag queue on entering. Otherwise the machine's own
// object takes taps while the state is active: a tap queues the item and sends PickUpEvent to
// the machine. Finishes on entering either way.
class BNPickUpItem : public engine::FsmStateAction {
 public:
  engine::FsmInt ItemID;
  engine::FsmBool IsExecute{false};
  engine::FsmEvent PickUpEvent;

  void onEnter() override;
  void onExit() override;
  void reset() override;

  void onPointerClick(engine::SceneObject* go, engine::PointerEventData& eventData);

  static void reflect(engine::ClassBuilder<BNPickUpItem>& b) {
    b.field("ItemID", &BNPickUpItem::ItemID)
        .field("IsExecute", &BNPickUpItem::IsExecute)
        .field("PickUpEvent", &BNPickUpItem::PickUpEvent);
  }

 private:
  OTEventTriggerListener::VoidDelegate1 clickHandler() {
    return OTEventTriggerListener::VoidDelegate1::Bind<&BNPickUpItem::onPointerClick>(this);
  }
  void postPickUp() const;

  // Kept once found, so leaving the state always turns the taps off again.
  engine::Ref<OTEventTriggerListener> m_EventListener;
};

// Removes one copy of item itemID from the bag, or the whole pile with deleteAll; finishes.
class BNDeleteBagItem : public engine::FsmStateAction {
 public:
  engine::FsmInt itemID;
  engine::FsmBool deleteAll{false};

  void onEnter() override;
  void reset() override;

  static void reflect(engine::ClassBuilder<BNDeleteBagItem>& b) {
    b.field("itemID", &BNDeleteBagItem::itemID).field("deleteAll", &BNDeleteBagItem::deleteAll);
  }
};
