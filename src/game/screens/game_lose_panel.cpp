/*
 * Wires the lose panel's buttons and keeps its rectangle advertisement in step with what covers
 * the panel. Home and reset act on the level manager and then ask for a delayed close, while the
 * hint button leaves the panel open and waits for the video's result. Bus events bring in panels
 * to adopt and requests to show the advertisement again, until destoryed() drops the listeners.
 */
#include "game/screens/game_lose_panel.h"

#include "game/common/bn_event.h"
#include "game/hints/bn_hint_flow.h"
#include "game/screens/bn_level_panel.h"
#include "game/screens/bn_result_panel.h"
#include "game/flow/level_manager.h"
#include "sdk/bn_ads_manager.h"

void GameLosePanelCtrl::created() {
  OTEventManager& bus = OTEventManager::SP();
  bus.AddEvent(BNEvent::BNUI_GameUI_AddChild, OTBind(this, &GameLosePanelCtrl::onAddChild), this);
  bus.AddEvent(BNEvent::ShowRectADS, OTBind(this, &GameLosePanelCtrl::onShowRectADS), this);
  GameLosePanel* view = View();
  if (view->HomeBtn) view->HomeBtn->onClick.addListener([this] { onClickHome(); });
  if (view->ResetBtn) view->ResetBtn->onClick.addListener([this] { onClickReset(); });
  if (view->TipBtn) view->TipBtn->onClick().addListener([this] { onClickTipBtn(); });
}

void GameLosePanelCtrl::showed() {
  GameLosePanel* view = View();
  BNShowResultPanel(*this, view->TagImg.get(), view->AdsBox.get(), view->audioClip);
}

// The banner is hidden by its id, not through the view, so it needs its own call when the panel
// goes.
void GameLosePanelCtrl::destoryed() {
  BNADSManager::HideBanner(BNADSManager::RectAdsID);
  OTEventManager::SP().RemoveAllEvent(this);
}

void GameLosePanelCtrl::onClickHome() {
  LevelManager::SP().BackLevelScene();
  BNDelayClose(m_uivo.UIID);
}

void GameLosePanelCtrl::onClickReset() {
  LevelManager::SP().ResetLevel();
  BNDelayClose(m_uivo.UIID);
}

void GameLosePanelCtrl::onClickTipBtn() {
  // The hint panel covers the lose panel; the advertisement comes back when it closes.
  BNADSManager::HideBanner(BNADSManager::RectAdsID);
  BNHintFlow::StartVideo(OTBind(this, &GameLosePanelCtrl::onAnswerHandle));
}

// A result that does not count as a reward unlocks nothing.
void GameLosePanelCtrl::onAnswerHandle(const std::string&, OTEventArgs& args) {
  if (BNHintFlow::Rewarded(args)) ineditor();
}

void GameLosePanelCtrl::ineditor() { BNHintFlow::UnlockInOrder(); }

void GameLosePanelCtrl::onShowRectADS(const std::string&, OTEventArgs&) {
  if (GameLosePanel* view = View()) BNShowRectAds(view->AdsBox.get());
}

// The panel must still be open here, since its transform becomes the parent.
void GameLosePanelCtrl::onAddChild(const std::string&, OTEventArgs& args) {
  if (GameLosePanel* view = View()) BNAdoptLevelPanel(view->transform(), args);
}
