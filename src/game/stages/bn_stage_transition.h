#pragma once
// Stage transitions: a level is split into stages laid side by side along x, and only the main
// camera moves; stage n is shown with the camera at x = spacing * (n - 1). The transition keeps
// the current stage (mirrored into the state machines' global "BNGlobalCurStage"), moves the
// camera and tells the in-game bar which stage buttons to show. It sits on the object that
// carries LevelScene, which initialises it before the first frame. Main thread.
#include <string>

#include "engine/fsm/fsm_variable.h"
#include "engine/object/component.h"
#include "engine/object/registry.h"
#include "engine/render/camera.h"

namespace engine {
class StateMachineComponent;
}

class BNStageTransitionBase : public engine::Behaviour {
 public:
  static inline const std::string GlobalCurStageName = "BNGlobalCurStage";

  // Stage-button codes of BNUI_GameUI_UpdateStageBtn.
  static constexpr int StageBtnNone = -1;   // one stage: no buttons
  static constexpr int StageBtnFirst = 0;   // next only
  static constexpr int StageBtnMiddle = 1;  // both
  static constexpr int StageBtnLast = 2;    // previous only

  // Takes the main camera and the configured spacing, shows `stage` (clamped) and sets the
  // stage buttons.
  void Init(int stage, int totalStage);
  // Moves to `stage` (clamped to 1 .. stage count) and returns the stage shown afterwards.
  // A request equal to the current stage does nothing.
  int Transform(int stage);
  int CurStage() const { return m_CurStage; }
  int TotalStage() const { return m_TotalStage; }
  float Interval() const { return m_Interval; }

  void setCurStage(int stage);
  // Puts the camera on the current stage; the switch is over, so the stage box may show again.
  void updateCamera();
  // Posts the stage-button code of the current stage.
  void updateGUIStageBtn();

  // The code for a stage of a level with `totalStage` stages.
  static int StageBtnCode(int curStage, int totalStage);

  static void reflect(engine::ClassBuilder<BNStageTransitionBase>&) {}

 protected:
  virtual void init() {}
  // Moves to the already-set m_CurStage; true when the buttons are to be updated at once.
  virtual bool transformLogic() = 0;

  engine::Ref<engine::Camera> m_Camera;
  float m_Interval = 8.55f;
  int m_CurStage = 0;
  int m_TotalStage = 0;
  engine::FsmVariable* m_PMCurStage = nullptr;  // globals live for the whole run
};

// The camera jumps to the new stage at once.
class BNStageTransitionDefault : public BNStageTransitionBase {
 public:
  static void reflect(engine::ClassBuilder<BNStageTransitionDefault>&) {}

 protected:
  bool transformLogic() override;
};

// A state machine on the same object plays the transition: it is switched to its state
// "StartStageTransform" and calls TransformMiddle (screen covered: the camera jumps and the
// buttons update) and TransformEnd by name.
class BNStageTransitionStateMachine : public BNStageTransitionBase {
 public:
  static inline const std::string StartStateName = "StartStageTransform";

  void TransformMiddle();
  void TransformEnd() {}

  static void reflect(engine::ClassBuilder<BNStageTransitionStateMachine>& b) {
    b.method("TransformMiddle", &BNStageTransitionStateMachine::TransformMiddle)
        .method("TransformEnd", &BNStageTransitionStateMachine::TransformEnd);
  }

 protected:
  void init() override;
  bool transformLogic() override;

 private:
  engine::Ref<engine::StateMachineComponent> m_StateMachine;
};
