/*
 * Turns entering a state, or a tap, into bag events sent through OTEventManager; the bag itself is
 * not touched here. Both actions finish while entering, yet the tap handler stays registered until
 * onExit, which undoes what onEnter set on the listener.
 */
#include "game/bag/bn_bag_actions.h"

#include "core/event_manager.h"
#include "game/common/bn_event.h"

void BNPickUpItem::reset() {
  ItemID = engine::FsmInt{};
  IsExecute = engine::FsmBool(false);
  PickUpEvent = engine::FsmEvent{};
}

void BNPickUpItem::postPickUp() const { OTEventManager::SP().ExecuteEvent(BNEvent::PickUpItem, OTEventArgs{ItemID.value()}); }

void BNPickUpItem::onEnter() {
  if (IsExecute.value()) {
    postPickUp();
  } else if (OTEventTriggerListener* listener = OTEventTriggerListener::Get(owner())) {
    m_EventListener = listener;
    // The 2D raycaster reports the object only while a listener says its hits count.
    listener->RaycasetValid = true;
    listener->OnClick.add(clickHandler());
  }
  finish();
}

void BNPickUpItem::onPointerClick(engine::SceneObject*, engine::PointerEventData&) {
  postPickUp();
  sendEvent(PickUpEvent);
}

void BNPickUpItem::onExit() {
  OTEventTriggerListener* listener = m_EventListener.get();
  if (!listener) return;
  listener->RaycasetValid = false;
  // The handler is built anew here, so removal relies on delegates bound to the same method and
  // object comparing equal.
  listener->OnClick.remove(clickHandler());
}

void BNDeleteBagItem::reset() {
  itemID = engine::FsmInt{};
  deleteAll = engine::FsmBool(false);
}

void BNDeleteBagItem::onEnter() {
  OTEventManager::SP().ExecuteEvent(BNEvent::DeleteItem, OTEventArgs{itemID.value(), deleteAll.value()});
  finish();
}
