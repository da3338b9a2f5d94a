#pragma once
// State actions that level logic uses to drive the stages: jump to a stage, and hide or show
// the in-game bar's stage buttons for the level's own reasons.
#include "engine/fsm/fsm_params.h"
#include "engine/fsm/state_action.h"
#include "engine/object/registry.h"

// Asks for stage `Stage` (an absolute request; out-of-range values are clamped) and finishes.
class BNSetStage : public engine::FsmStateAction {
 public:
  engine::FsmInt Stage{1};

  void onEnter() override;
  void reset() override { Stage = engine::FsmInt(1); }

  static void reflect(engine::ClassBuilder<BNSetStage>& b) { b.field("Stage", &BNSetStage::Stage); }
};

// Shows (true) or hides (false) the stage-button box for the level's state machine and finishes.
class BNCameraVisbleStageBox : public engine::FsmStateAction {
 public:
  engine::FsmBool Visble{false};

  void onEnter() override;
  void reset() override { Visble = engine::FsmBool(false); }

  static void reflect(engine::ClassBuilder<BNCameraVisbleStageBox>& b) {
    b.field("Visble", &BNCameraVisbleStageBox::Visble);
  }
};
