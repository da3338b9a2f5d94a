/*
 * Turns state actions into bus events and finishes at once, without waiting for any stage
 * transition to end.
 */
#include "game/stages/bn_stage_actions.h"

#include "core/event_manager.h"
#include "game/common/bn_event.h"
#include "game/common/bn_help_utils.h"

void BNSetStage::onEnter() {
  // The leading 0 means no relative step; the stage buttons send -1 or 1 there.
  OTEventManager::SP().ExecuteEvent(BNEvent::ChangeStage, OTEventArgs{0, Stage.value()});
  finish();
}

void BNCameraVisbleStageBox::onEnter() {
  OTEventManager::SP().ExecuteEvent(BNEvent::BNUI_GameUI_VisbleStageBtnBox,
                                    OTEventArgs{Visble.value(), BNHelpUtils::StageVisbleBox_Camera_Mask});
  finish();
}
