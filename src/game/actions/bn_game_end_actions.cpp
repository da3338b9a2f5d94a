#include "game/actions/bn_game_end_actions.h"

#include "core/event_manager.h"
#include "game/common/bn_event.h"
#include "game/actions/bn_touch_actions.h"
#include "game/flow/level_manager.h"
#include "sdk/bn_ads_manager.h"
#include "sdk/bn_analysis.h"
#include "ui/drag_manager.h"
#include "ui/ot_ui_event.h"
#include "ui/ui_config.h"

namespace {

// The steps before the outcome is reported: the drag image goes (the bag is not told, the level
// is over) and the interstitial shows.
void endPlay() {
  DragManager::SP().ForceDestroy();
  BNADSManager::ShowInterstitial();
}

// A level opened without the level manager (straight from a scene file) has no record.
const LevelVo* currentLevel() { return LevelManager::SP().CurLevelVo(); }

void openPanel(int uiId, const std::shared_ptr<engine::Sprite>& sprite) {
  OTEventManager& bus = OTEventManager::SP();
  if (sprite) bus.ExecuteEvent(OTUIEvent::UIUserData, OTEventArgs{uiId, sprite});
  bus.ExecuteEvent(OTUIEvent::UIShow, OTEventArgs{uiId});
  bus.ExecuteEvent(BNEvent::GameOver);
}

}  // namespace

void BNGameWin::onEnter() {
  endPlay();
  if (const LevelVo* level = currentLevel()) BNAnalysis::onCompleted(level->ID);
  BNSetSceneTouch(false);
  OTEventManager::SP().ExecuteEvent(BNEvent::LevelWin);
  openPanel(BNUIConfig::GameWinPanel, sprite);
  finish();
}

void BNGameLose::onEnter() {
  endPlay();
  if (const LevelVo* level = currentLevel()) BNAnalysis::onFaild(level->ID, "");
  BNSetSceneTouch(false);
  openPanel(BNUIConfig::GameLosePanel, sprite);
  finish();
}
