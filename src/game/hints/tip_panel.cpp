/*
 * Shows the current level's hint and leads on to its answer. On opening, the progress entry
 * decides which of two buttons is visible: one asks for a rewarded video, the other opens the
 * answer directly. A watched video comes back through onAnswerHandle and INEDITOR, which stores
 * the unlock and then takes the same path as the second button.
 */
#include "game/hints/tip_panel.h"

#include "data/hint_cfg.h"
#include "data/user_data_manager.h"
#include "engine/object/scene_object.h"
#include "engine/platform/log.h"
#include "game/common/bn_event.h"
#include "game/common/bn_help_utils.h"
#include "game/hints/bn_hint_flow.h"
#include "game/screens/bn_level_panel.h"
#include "ui/ot_ui_event.h"
#include "ui/ui_config.h"

void TipPanel::Show() { BNShowLevelPanel(*this); }

void TipPanel::CloseView() {
  OTEventManager::SP().ExecuteEvent(BNEvent::ShowRectADS);
  OTUIBaseView::CloseView();
}

void TipPanelCtrl::created() {
  TipPanel* view = View();
  if (view->getAnswerBtn) view->getAnswerBtn->onClick.addListener([this] { onClickGetAnswer(); });
  if (view->showAnswerBtn) view->showAnswerBtn->onClick.addListener([this] { onShowAnswer(); });
}

void TipPanelCtrl::showed() {
  const LevelVo* level = BNHintFlow::CurLevel();
  if (level) updateTip(level->AnswerID);
  std::optional<UserLevelData> data = BNHintFlow::CurLevelData();
  // A missing progress entry counts as locked, so the video button is shown.
  updateAnswer(data && data->IsAnswer);
  BNPopIn(View()->box.get());
}

void TipPanelCtrl::updateTip(int answerID) {
  TipPanel* view = View();
  if (!view || !view->tipTxt) return;
  const TipVo* tip = TipVoCfgMgr::SP().GetConfig(answerID);
  if (!tip) engine::log::warning("Hint: no hint record " + std::to_string(answerID) + " in Configs/TipCfg");
  // A missing record clears the text, so the hint of an earlier call does not stay on show.
  view->tipTxt->setText(tip ? tip->GetLang(BNHelpUtils::SystemLanguage()) : "");
}

void TipPanelCtrl::updateAnswer(bool isAnswer) {
  TipPanel* view = View();
  if (!view) return;
  // The two buttons get opposite states, so one replaces the other.
  if (view->getAnswerBtn) view->getAnswerBtn->sceneObject()->setActive(!isAnswer);
  if (view->showAnswerBtn) view->showAnswerBtn->sceneObject()->setActive(isAnswer);
}

void TipPanelCtrl::onShowAnswer() {
  OTPostUIEvent(OTUIEvent::UIShow, BNUIConfig::AnswerPanel);
  OTPostUIEvent(OTUIEvent::UIHide, m_uivo.UIID);
}

void TipPanelCtrl::onClickGetAnswer() {
  BNHintFlow::StartVideo(OTBind(this, &TipPanelCtrl::onAnswerHandle));
}

void TipPanelCtrl::onAnswerHandle(const std::string&, OTEventArgs& args) {
  if (BNHintFlow::Rewarded(args)) INEDITOR();
}

void TipPanelCtrl::INEDITOR() {
  if (const LevelVo* level = BNHintFlow::CurLevel()) BNUserDataManager::SP().ChangeLevelDataAnswer(level->ID);
  // The buttons are switched directly instead of reading the progress again, so the panel already
  // offers the answer if it is shown again.
  updateAnswer(true);
  onShowAnswer();
}
