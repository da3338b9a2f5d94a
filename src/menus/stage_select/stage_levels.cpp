/*
 * Joins the level table with the saved progress for both level-select scenes and carries out the
 * actions they share. Sorting works on copies of the records, and progress is looked up by level
 * ID on each call, so a scene started later shows newer results.
 */
#include "menus/stage_select/stage_levels.h"

#include <algorithm>

#include "data/user_data_manager.h"
#include "game/flow/level_base_command.h"
#include "game/flow/level_manager.h"
#include "menus/stage_select/stage_item.h"
#include "sdk/bn_ads_manager.h"

namespace stage_select {

std::vector<LevelVo> SortedLevels() {
  std::vector<LevelVo> levels;
  for (const auto& [id, level] : LevelVoCfgMgr::SP().ItemTable()) levels.push_back(level.Clone());
  // A negative Comparer result means x comes first; records that compare equal keep the order in
  // which the table was iterated.
  std::stable_sort(levels.begin(), levels.end(),
                   [](const LevelVo& x, const LevelVo& y) { return LevelVoCfgMgr::Comparer(x, y) < 0; });
  return levels;
}

int LockTypeOf(const std::string& levelID) {
  auto entry = BNUserDataManager::SP().GetLevelData(levelID);
  return entry ? entry->Type : 0;
}

int AchieveCountOf(const std::string& levelID) {
  auto entry = BNUserDataManager::SP().GetLevelData(levelID);
  return entry ? entry->unlockAchievement : 0;
}

void LoadWelcome() { BNLoadScene("Welcome"); }

void StartLevel(const StageItem& item) { LevelManager::SP().CreateLevel(item.LevelID()); }

void HideBanner() { BNADSManager::HideBanner(BNADSManager::BannerAdsID); }

}  // namespace stage_select
