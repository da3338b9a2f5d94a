/*
 * Runs the in-game bar by turning button presses into stage requests, hint videos or the settings
 * panel, and bus events into button state. A stage button first hides the stage box and then sends
 * ChangeStage; the stage transition answers with events that choose the buttons and release the
 * box. Hiding is counted by reason in m_VisbleTag, so independent senders do not undo each other.
 */
#include "game/screens/game_ui.h"

#include "engine/canvas/image.h"
#include "engine/object/scene_object.h"
#include "game/common/bn_event.h"
#include "game/common/bn_help_utils.h"
#include "game/hints/bn_hint_flow.h"
#include "game/screens/bn_level_panel.h"
#include "game/stages/bn_stage_transition.h"
#include "ui/ot_ui_event.h"
#include "ui/ui_config.h"

namespace {

void setShown(const engine::Ref<OTButtonScale>& button, bool shown) {
  if (button) button->sceneObject()->setActive(shown);
}

}  // namespace

void GameUICtrl::created() {
  // The controller outlives the view, so reasons left over from the previous level would keep the
  // new box hidden.
  m_VisbleTag = 0;
  OTEventManager& bus = OTEventManager::SP();
  bus.AddEvent(BNEvent::BNUI_GameUI_UpdateStageBtn, OTBind(this, &GameUICtrl::onUpdateStageBtn), this);
  bus.AddEvent(BNEvent::BNUI_GameUI_UpdateTipBtn, OTBind(this, &GameUICtrl::onUpdateTipBtn), this);
  bus.AddEvent(
      BNEvent::BNUI_GameUI_VisbleStageBtnBox,
      [this](const std::string&, OTEventArgs& a) {
        const bool* visible = OTEventArg<bool>(a, 0);
        const int* mask = OTEventArg<int>(a, 1);
        // Both arguments are needed; an event lacking either is ignored.
        if (visible && mask) onVisbleStageBtnBox(*visible, *mask);
      },
      this);
  bus.AddEvent(BNEvent::BNUI_GameUI_AddChild, OTBind(this, &GameUICtrl::onAddChild), this);
  bus.AddEvent(BNEvent::GameTouchBan, OTBind(this, &GameUICtrl::onGameTouchBan), this);

  GameUI* view = View();
  BNHelpUtils::ItemDragLayer = view->transform();
  if (view->PreStageBtn) view->PreStageBtn->onClick.addListener([this] { onClickPreStage(); });
  if (view->NextStageBtn) view->NextStageBtn->onClick.addListener([this] { onClickNextStage(); });
  if (view->TipBtn) view->TipBtn->onClick.addListener([this] { onClickTipBtn(); });
  if (view->MenuBtn) view->MenuBtn->onClick.addListener([this] { onClickMenuBtn(); });
  // A hint or answer may already be unlocked when the bar opens, so the handler is run once by
  // hand; it does not read its arguments.
  OTEventArgs none;
  onUpdateTipBtn(BNEvent::BNUI_GameUI_UpdateTipBtn, none);
}

void GameUICtrl::destoryed() {
  // The drag layer is this view's transform, so it must not stay set after the view goes.
  BNHelpUtils::ItemDragLayer = nullptr;
  OTEventManager::SP().RemoveAllEvent(this);
}

void GameUICtrl::onClickPreStage() {
  // Hide before asking for the change: the transition clears this same bit once the camera has
  // moved, and setting it after that would leave the box hidden.
  onVisbleStageBtnBox(false, BNHelpUtils::StageVisbleBox_Switch_Mask);
  OTEventManager::SP().ExecuteEvent(BNEvent::ChangeStage, OTEventArgs{-1});
}

void GameUICtrl::onClickNextStage() {
  onVisbleStageBtnBox(false, BNHelpUtils::StageVisbleBox_Switch_Mask);
  OTEventManager::SP().ExecuteEvent(BNEvent::ChangeStage, OTEventArgs{1});
}

void GameUICtrl::onClickTipBtn() {
  BNHintFlow::StartVideo(OTBind(this, &GameUICtrl::onAnswerHandle));
}

void GameUICtrl::onClickMenuBtn() { OTPostUIEvent(OTUIEvent::UIShow, BNUIConfig::SetUpPanel); }

void GameUICtrl::onAnswerHandle(const std::string&, OTEventArgs& args) {
  if (BNHintFlow::Rewarded(args)) ineditor();
}

void GameUICtrl::ineditor() { BNHintFlow::UnlockInOrder(); }

void GameUICtrl::onUpdateStageBtn(const std::string&, OTEventArgs& args) {
  const int* code = OTEventArg<int>(args, 0);
  GameUI* view = View();
  if (!code || !view) return;
  // The first stage offers only next, a middle one both and the last only previous; any other code
  // hides both.
  const bool pre = *code == BNStageTransitionBase::StageBtnMiddle || *code == BNStageTransitionBase::StageBtnLast;
  const bool next = *code == BNStageTransitionBase::StageBtnFirst || *code == BNStageTransitionBase::StageBtnMiddle;
  setShown(view->PreStageBtn, pre);
  setShown(view->NextStageBtn, next);
}

void GameUICtrl::onUpdateTipBtn(const std::string&, OTEventArgs&) {
  GameUI* view = View();
  if (!view || !view->TipBtn) return;
  std::optional<UserLevelData> data = BNHintFlow::CurLevelData();
  if (!data || !(data->IsAnswer || data->IsTip)) return;
  if (engine::Image* image = view->TipBtn->image()) image->setSprite(view->TipLight);
}

// Each mask bit is one reason to hide. With masks 1 and 2 as an example, hiding for both gives 3,
// showing for 1 leaves 2 and the box stays hidden, and showing for 2 gives 0 and the box appears.
void GameUICtrl::onVisbleStageBtnBox(bool visible, int mask) {
  if (visible) {
    m_VisbleTag &= ~mask;
  } else {
    m_VisbleTag |= mask;
  }
  GameUI* view = View();
  if (view && view->StageBtnBox) view->StageBtnBox->setActive(m_VisbleTag == 0);
}

void GameUICtrl::onAddChild(const std::string&, OTEventArgs& args) {
  if (GameUI* view = View()) BNAdoptLevelPanel(view->transform(), args);
}

// Despite the event's name, the argument is the enabled state: false blocks the stage buttons,
// true frees them. The hint and menu buttons are not affected.
void GameUICtrl::onGameTouchBan(const std::string&, OTEventArgs& args) {
  const bool* enabled = OTEventArg<bool>(args, 0);
  GameUI* view = View();
  if (!enabled || !view) return;
  if (view->NextStageBtn) view->NextStageBtn->setEnabled(*enabled);
  if (view->PreStageBtn) view->PreStageBtn->setEnabled(*enabled);
}
