/*
 * Moves the level between stages by shifting the camera sideways and telling the in-game bar which
 * buttons to show. Init() must run first, as it finds the camera, interval and state machine
 * variable that later calls use. Transform() records the stage and hands over to transformLogic():
 * the default moves at once, while the state machine version starts its animation and leaves the
 * move to TransformMiddle().
 */
#include "game/stages/bn_stage_transition.h"

#include "core/director/ot_director.h"
#include "core/event_manager.h"
#include "data/bn_config.h"
#include "engine/fsm/state_machine_component.h"
#include "engine/object/scene_object.h"
#include "engine/object/transform.h"
#include "engine/platform/log.h"
#include "game/common/bn_event.h"
#include "game/common/bn_help_utils.h"

namespace {

// Prefers the director's camera; the result may still be null, which updateCamera() handles.
engine::Camera* mainCamera() {
  if (OTDirector* director = OTDirector::SP(); director && director->MainCamera()) return director->MainCamera();
  return engine::Camera::main();
}

}  // namespace

void BNStageTransitionBase::Init(int stage, int totalStage) {
  m_TotalStage = totalStage;
  m_Camera = mainCamera();
  if (const BNConfig* config = BNConfig::SP()) m_Interval = config->BNStageTransitionInterval();
  // Looked up before setCurStage(), which writes the stage into it.
  m_PMCurStage = engine::FsmGlobals::findInt(GlobalCurStageName);
  setCurStage(stage);
  init();
  updateCamera();
  updateGUIStageBtn();
}

int BNStageTransitionBase::Transform(int stage) {
  if (stage != m_CurStage) {
    setCurStage(stage);
    // False means the move is still to come, so the buttons keep their old state until
    // TransformMiddle().
    if (transformLogic()) updateGUIStageBtn();
  }
  return m_CurStage;
}

void BNStageTransitionBase::setCurStage(int stage) {
  // Compared before clamping: a request past the ends still clamps (and moves) once.
  if (stage == m_CurStage) return;
  if (stage > m_TotalStage) stage = m_TotalStage;
  // The lower limit is applied last, so a total of 0 still gives stage 1.
  if (stage < 1) stage = 1;
  m_CurStage = stage;
  if (m_PMCurStage) m_PMCurStage->set<int>(m_CurStage);
}

void BNStageTransitionBase::updateCamera() {
  if (engine::Camera* camera = m_Camera.get()) {
    engine::Transform* t = camera->transform();
    engine::Vec3 p = t->position();
    // Stages lie side by side from x = 0: with an interval of 20, stage 3 is at x = 40. The other
    // coordinates are kept.
    p.x = m_Interval * static_cast<float>(m_CurStage - 1);
    t->setPosition(p);
  } else {
    engine::log::warning("BNStageTransition: no main camera to move to stage " + std::to_string(m_CurStage));
  }
  // Sent even without a camera, otherwise the box hidden by a stage button would never come back.
  OTEventManager::SP().ExecuteEvent(BNEvent::BNUI_GameUI_VisbleStageBtnBox,
                                    OTEventArgs{true, BNHelpUtils::StageVisbleBox_Switch_Mask});
}

// With three stages, 1 gives First, 2 Middle and 3 Last; a single stage gives None.
int BNStageTransitionBase::StageBtnCode(int curStage, int totalStage) {
  if (totalStage <= 1) return StageBtnNone;
  if (curStage < 2) return StageBtnFirst;
  if (curStage < totalStage) return StageBtnMiddle;
  return StageBtnLast;
}

void BNStageTransitionBase::updateGUIStageBtn() {
  OTEventManager::SP().ExecuteEvent(BNEvent::BNUI_GameUI_UpdateStageBtn,
                                    OTEventArgs{StageBtnCode(m_CurStage, m_TotalStage)});
}

bool BNStageTransitionDefault::transformLogic() {
  updateCamera();
  return true;
}

void BNStageTransitionStateMachine::init() {
  m_StateMachine = engine::StateMachineComponent::find(sceneObject());
  if (!m_StateMachine)
    engine::log::error("BNStageTransitionStateMachine on " + sceneObject()->path() +
                       ": no state machine on the object to play the transition");
}

bool BNStageTransitionStateMachine::transformLogic() {
  if (engine::StateMachineComponent* fsm = m_StateMachine.get()) {
    // The stage variable already holds the new stage when the machine enters this state.
    fsm->switchState(StartStateName);
    return false;
  }
  // Without its machine the transition would never finish; jump instead of leaving the level stuck.
  updateCamera();
  return true;
}

void BNStageTransitionStateMachine::TransformMiddle() {
  updateCamera();
  updateGUIStageBtn();
}
