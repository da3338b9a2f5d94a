/*
 * Carries the hint buttons from video to reward: StartVideo hands over a handler, the handler
 * passes its arguments to Rewarded, and on true the caller runs its reward step, for which
 * UnlockInOrder is the shared one.
 */
#include "game/hints/bn_hint_flow.h"

#include "data/user_data_manager.h"
#include "engine/platform/log.h"
#include "game/flow/level_manager.h"
#include "sdk/ads_utils.h"
#include "sdk/bn_analysis.h"
#include "ui/ot_ui_event.h"
#include "ui/ui_config.h"

void BNHintFlow::StartVideo(OTEventHandler handler) {
  BNAnalysis::onBegin(BNAnalysis::VideoMission);
  AdsUtils::SP().ShowRewardedVideo(std::move(handler));
}

bool BNHintFlow::Rewarded(const OTEventArgs& args) {
  const bool* watched = OTEventArg<bool>(args, 0);
  if (!watched || !*watched) {
    BNAnalysis::onFaild(BNAnalysis::VideoMission, "");
    return false;
  }
  BNAnalysis::onCompleted(BNAnalysis::VideoMission);
  return true;
}

void BNHintFlow::UnlockInOrder() {
  const LevelVo* level = CurLevel();
  if (!level) {
    engine::log::warning("Hint: no level is being played; nothing to unlock");
    return;
  }
  std::optional<UserLevelData> data = CurLevelData();
  // One call unlocks one thing: the first sets the hint, the next the answer. With both unlocked,
  // or no progress entry, nothing changes and the panel still opens.
  if (data && !data->IsTip) {
    BNUserDataManager::SP().ChangeLevelDataTip(level->ID);
  } else if (data && !data->IsAnswer) {
    BNUserDataManager::SP().ChangeLevelDataAnswer(level->ID);
  }
  OTPostUIEvent(OTUIEvent::UIShow, BNUIConfig::TipPanel);
}

const LevelVo* BNHintFlow::CurLevel() { return LevelManager::SP().CurLevelVo(); }

std::optional<UserLevelData> BNHintFlow::CurLevelData() {
  const LevelVo* level = CurLevel();
  if (!level) return std::nullopt;
  return BNUserDataManager::SP().GetLevelData(level->ID);
}
