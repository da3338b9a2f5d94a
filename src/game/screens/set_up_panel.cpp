/*
 * Drives the settings panel: the slider changes volume at once, while saving waits until the panel
 * hides or is destroyed. m_soundDirty links the two, being cleared on show and set by a player's
 * change. The other buttons replay, leave, open the guide or start a hint video.
 */
#include "game/screens/set_up_panel.h"

#include "audio/ot_audio_manager.h"
#include "core/director/ot_director.h"
#include "core/execute_mgr.h"
#include "data/user_data_manager.h"
#include "game/hints/bn_hint_flow.h"
#include "game/screens/bn_level_panel.h"
#include "game/flow/level_manager.h"
#include "ui/ot_ui_event.h"
#include "ui/ui_config.h"

void SetUpPanel::Show() { BNShowLevelPanel(*this); }

void SetUpPanelCtrl::created() {
  SetUpPanel* view = View();
  if (view->SoundSlider) view->SoundSlider->onValueChanged().addListener([this](float v) { onSoundValueChanged(v); });
  if (view->ReplayBtn) view->ReplayBtn->onClick.addListener([this] { onClickReplay(); });
  if (view->HomeBtn) view->HomeBtn->onClick.addListener([this] { onClickHome(); });
  if (view->HelpBtn) view->HelpBtn->onClick.addListener([this] { onClickHelp(); });
  if (view->AnswerBtn) view->AnswerBtn->onClick.addListener([this] { onClickTipBtn(); });
}

void SetUpPanelCtrl::showed() {
  m_soundDirty = false;
  SetUpPanel* view = View();
  const BNUserDataManager& progress = BNUserDataManager::SP();
  // IsSound() holds true for muted, as onSoundValueChanged() stores it, so it goes to isDisable()
  // without negation.
  if (view->SoundToggle) view->SoundToggle->isDisable(progress.IsSound());
  // Showing the stored volume is not a change by the player.
  if (view->SoundSlider) view->SoundSlider->setValueWithoutNotify(static_cast<float>(progress.SoundVolume()) / 100.0f);
  BNPopIn(view->Box.get());
}

void SetUpPanelCtrl::onSoundValueChanged(float value) {
  m_soundDirty = true;
  // The fraction is cut, not rounded: 0.5 gives 50, but 0.009 gives 0 and so counts as muted.
  m_volume = static_cast<int>(value * 100.0f);
  if (OTAudioManager* audio = OTAudioManager::SP()) audio->MusicVolume(m_volume);
  const bool muted = m_volume <= 0;
  if (SetUpPanel* view = View(); view && view->SoundToggle) view->SoundToggle->isDisable(muted);
  BNUserDataManager& progress = BNUserDataManager::SP();
  progress.SoundVolume(m_volume);
  progress.IsSound(muted);
}

void SetUpPanelCtrl::hided() {
  if (m_soundDirty) updateUserData();
}

// Covers a panel destroyed without being hidden. After a hide the flag is still set, so the
// request is made again.
void SetUpPanelCtrl::destoryed() {
  if (m_soundDirty) updateUserData();
}

void SetUpPanelCtrl::updateUserData() { OTExecuteMgr::SP().ExecuteHandler(BNExecuteTag::SaveUserData); }

void SetUpPanelCtrl::onClickReplay() {
  // There may be no level command, in which case the button does nothing.
  if (LevelBaseCommand* command = LevelManager::SP().Command()) command->ResetLevel();
}

void SetUpPanelCtrl::onClickHome() {
  if (OTDirector* director = OTDirector::SP()) director->LoadScene(TitleScene);
}

void SetUpPanelCtrl::onClickHelp() { OTPostUIEvent(OTUIEvent::UIShow, BNUIConfig::GuidePanel); }

// The result arrives after the panel was asked to hide, so onAnswerHandle() and ineditor() must
// not depend on the view.
void SetUpPanelCtrl::onClickTipBtn() {
  OTPostUIEvent(OTUIEvent::UIHide, m_uivo.UIID);
  BNHintFlow::StartVideo(OTBind(this, &SetUpPanelCtrl::onAnswerHandle));
}

void SetUpPanelCtrl::onAnswerHandle(const std::string&, OTEventArgs& args) {
  if (BNHintFlow::Rewarded(args)) ineditor();
}

void SetUpPanelCtrl::ineditor() { BNHintFlow::UnlockInOrder(); }
