/*
 * Connects the win panel's buttons to the level manager and shows the shared result display with
 * its advertisement. Each button first asks for the level change and then for a delayed close, so
 * the view outlasts its own click handler.
 */
#include "game/screens/game_win_panel.h"

#include "game/screens/bn_result_panel.h"
#include "game/flow/level_manager.h"
#include "sdk/bn_ads_manager.h"

void GameWinPanelCtrl::created() {
  GameWinPanel* view = View();
  if (view->HomeBtn) view->HomeBtn->onClick.addListener([this] { onClickHome(); });
  if (view->NextBtn) view->NextBtn->onClick.addListener([this] { onClickNext(); });
  if (view->ResetBtn) view->ResetBtn->onClick.addListener([this] { onClickReset(); });
}

void GameWinPanelCtrl::showed() {
  GameWinPanel* view = View();
  BNShowResultPanel(*this, view->TagImg.get(), view->AdsBox.get(), view->audioClip);
}

// The banner is addressed by id, so it is hidden explicitly here.
void GameWinPanelCtrl::destoryed() { BNADSManager::HideBanner(BNADSManager::RectAdsID); }

void GameWinPanelCtrl::onClickHome() {
  LevelManager::SP().BackLevelScene();
  BNDelayClose(m_uivo.UIID);
}

void GameWinPanelCtrl::onClickNext() {
  LevelManager::SP().NextLevel();
  BNDelayClose(m_uivo.UIID);
}

void GameWinPanelCtrl::onClickReset() {
  LevelManager::SP().ResetLevel();
  BNDelayClose(m_uivo.UIID);
}
