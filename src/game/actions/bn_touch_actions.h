#pragma once
// State actions for the player's touch: a click on the machine's own object that sends a state
// event, and bans on touch (everything, or only the scene and the stage buttons).
#include "engine/fsm/fsm_params.h"
#include "engine/fsm/state_action.h"
#include "engine/object/registry.h"
#include "ui/ot_event_trigger_listener.h"

// Lets scene objects take pointer events (the main camera's 2D raycaster, when it has one) and
// tells the stage buttons through GameTouchBan. The UI is not affected.
void BNSetSceneTouch(bool enabled);

// While its state is active the machine's own object is clickable, and a click sends `Event` to
// `EventTarget`. Finishes on entering; the click is taken away again when the state is left.
class BNClickEvent : public engine::FsmStateAction {
 public:
  engine::FsmEventTarget EventTarget;
  engine::FsmEvent Event;

  void onEnter() override;
  void onExit() override;
  void reset() override {
    EventTarget = {};
    Event = {};
  }

  static void reflect(engine::ClassBuilder<BNClickEvent>& b) {
    b.field("EventTarget", &BNClickEvent::EventTarget).field("Event", &BNClickEvent::Event);
  }

 private:
  void onPointerClick(engine::SceneObject* go, engine::PointerEventData& eventData);
  OTEventTriggerListener::VoidDelegate1 clickDelegate();

  engine::Ref<OTEventTriggerListener> m_EventListener;
};

// With IsGlobal, bans (or allows) all pointer input, UI included, through the director's input
// module; otherwise only scene objects and the stage buttons. Finishes on entering.
class BNTouchBan : public engine::FsmStateAction {
 public:
  engine::FsmBool IsGlobal{false};
  engine::FsmBool Ban{false};

  void onEnter() override;
  void reset() override {
    IsGlobal = engine::FsmBool(false);
    Ban = engine::FsmBool(false);
  }

  static void reflect(engine::ClassBuilder<BNTouchBan>& b) {
    b.field("IsGlobal", &BNTouchBan::IsGlobal).field("Ban", &BNTouchBan::Ban);
  }
};
