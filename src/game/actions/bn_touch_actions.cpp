/*
 * Turns player touch on and off and ties clicks on an object to state events. BNSetSceneTouch is
 * the switch for the scene, and BNTouchBan goes through it unless the ban is global. BNClickEvent
 * hooks a listener on entering and unhooks it on leaving the state, so the click outlasts the
 * action's own finish.
 */
#include "game/actions/bn_touch_actions.h"

#include "core/director/ot_director.h"
#include "core/event_manager.h"
#include "engine/object/scene_object.h"
#include "engine/pointer/physics2d_raycaster.h"
#include "game/common/bn_event.h"
#include "ui/ot_input_module.h"

void BNSetSceneTouch(bool enabled) {
  OTDirector* director = OTDirector::SP();
  engine::Camera* camera = director ? director->MainCamera() : nullptr;
  if (camera)
    if (auto* raycaster = camera->sceneObject()->getComponent<engine::Physics2DRaycaster>()) raycaster->setEnabled(enabled);
  // Posted even without a camera or raycaster; the argument is the enabled flag, so false means
  // banned.
  OTEventManager::SP().ExecuteEvent(BNEvent::GameTouchBan, OTEventArgs{enabled});
}

// Adding and removing both build the delegate here, so they name the same method and object.
OTEventTriggerListener::VoidDelegate1 BNClickEvent::clickDelegate() {
  return OTEventTriggerListener::VoidDelegate1::Bind<&BNClickEvent::onPointerClick>(this);
}

void BNClickEvent::onEnter() {
  m_EventListener = OTEventTriggerListener::Get(owner());
  if (OTEventTriggerListener* listener = m_EventListener.get()) {
    listener->RaycasetValid = true;
    listener->OnClick.add(clickDelegate());
  }
  finish();
}

void BNClickEvent::onExit() {
  if (OTEventTriggerListener* listener = m_EventListener.get()) {
    listener->RaycasetValid = false;
    listener->OnClick.remove(clickDelegate());
  }
  m_EventListener = nullptr;
}

void BNClickEvent::onPointerClick(engine::SceneObject*, engine::PointerEventData&) { sendEvent(EventTarget, Event); }

void BNTouchBan::onEnter() {
  if (IsGlobal.value()) {
    OTDirector* director = OTDirector::SP();
    if (OTInputModule* module = director ? director->OTInputModule() : nullptr) module->Ban(Ban.value());
  } else {
    // Ban and enabled are opposites: Ban true calls BNSetSceneTouch(false).
    BNSetSceneTouch(!Ban.value());
  }
  finish();
}
