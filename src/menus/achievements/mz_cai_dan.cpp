/*
 * Sets the bonus button from the player's progress and loads the bonus scene on a click. The image
 * must be fetched before InitFunc runs, as UpdateLock does nothing without it.
 */
#include "menus/achievements/mz_cai_dan.h"

#include "data/level_cfg.h"
#include "data/user_data_manager.h"
#include "engine/object/scene_object.h"
#include "game/flow/level_base_command.h"

void MZCaiDan::start() {
  mImg = getComponent<engine::Image>();
  InitFunc();
}

void MZCaiDan::InitFunc() {
  mIsUnLock = IsUnLockAllAchie();
  UpdateLock();
}

bool MZCaiDan::IsUnLockAllAchie() {
  int total = 0;
  for (const LevelItemCfg& level : LevelItemCfgMgr::SP().LevelVoLists) total += level.AchievementCount;
  // An empty level table gives a total of 0, which a count of 0 already meets.
  return BNUserDataManager::SP().GetUnLockAchiCount() >= total;
}

void MZCaiDan::UpdateLock() {
  if (!mImg) return;
  mImg->setRaycastTarget(mIsUnLock);
  mImg->setSprite(mIsUnLock ? mUnLock : mLock);
}

void MZCaiDan::OnClickCaiDan() { BNLoadScene(BonusScene); }
