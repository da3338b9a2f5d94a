#pragma once
// State actions about the state machines themselves: resume instead of restarting when the
// object comes back, switch another machine's state, and turn one named event into a state
// change of another machine.
//
// `TargetMachine` is written {"ref": "Path/To/Object"} (the object's first machine) and is
// resolved when the scene loads.
#include "engine/fsm/fsm_params.h"
#include "engine/fsm/state_action.h"
#include "engine/fsm/state_machine_component.h"
#include "engine/object/registry.h"

// Turns off its machine's restart-when-enabled flag when the machine starts, so the machine
// resumes in its current state when its object is deactivated and activated again.
class BNInitState : public engine::FsmStateAction {
 public:
  void onCreate() override;
  void onEnter() override { finish(); }

  static void reflect(engine::ClassBuilder<BNInitState>&) {}
};

// Switches `TargetMachine` to `StateName` (a machine that has not started starts there) and
// finishes. Nothing without a target.
class BNFsmChangeState : public engine::FsmStateAction {
 public:
  engine::Ref<engine::StateMachineComponent> TargetMachine;
  engine::FsmString StateName;

  void onEnter() override;
  void reset() override {
    TargetMachine = nullptr;
    StateName = {};
  }

  static void reflect(engine::ClassBuilder<BNFsmChangeState>& b) {
    b.field("TargetMachine", &BNFsmChangeState::TargetMachine).field("StateName", &BNFsmChangeState::StateName);
  }
};

// Never finishes: while its state is active, the event named `listenerEvent` switches
// `TargetMachine` to `StateName`; with `eatEvents` that event fires no transition of this state.
// Other events pass untouched.
class BNAnimatorEventToState : public engine::FsmStateAction {
 public:
  engine::Ref<engine::StateMachineComponent> TargetMachine;
  engine::FsmString StateName;
  engine::FsmString listenerEvent;
  bool eatEvents = false;

  bool onEvent(const engine::FsmEvent& event) override;
  void reset() override {
    TargetMachine = nullptr;
    StateName = {};
    listenerEvent = {};
    eatEvents = false;
  }

  static void reflect(engine::ClassBuilder<BNAnimatorEventToState>& b) {
    b.field("TargetMachine", &BNAnimatorEventToState::TargetMachine)
        .field("StateName", &BNAnimatorEventToState::StateName)
        .field("listenerEvent", &BNAnimatorEventToState::listenerEvent)
        .field("eatEvents", &BNAnimatorEventToState::eatEvents);
  }
};
