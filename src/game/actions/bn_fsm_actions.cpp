/*
 * The two switching actions pass their target and state name to BNHelpUtils::ChangeFSMState and
 * skip a target that no longer resolves; BNInitState only sets a flag on its own machine.
 */
#include "game/actions/bn_fsm_actions.h"

#include "engine/fsm/state_machine.h"
#include "game/common/bn_help_utils.h"

void BNInitState::onCreate() {
  if (engine::StateMachine* m = machine()) m->setRestartOnEnable(false);
}

void BNFsmChangeState::onEnter() {
  if (engine::StateMachineComponent* target = TargetMachine.get()) BNHelpUtils::ChangeFSMState(target, StateName.value());
  finish();
}

bool BNAnimatorEventToState::onEvent(const engine::FsmEvent& event) {
  if (listenerEvent.isNone() || listenerEvent.value() != event.name) return false;
  if (engine::StateMachineComponent* target = TargetMachine.get()) BNHelpUtils::ChangeFSMState(target, StateName.value());
  // The answer is the same whether or not a target was found.
  return eatEvents;
}
