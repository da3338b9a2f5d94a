#pragma once
// What both level-select scenes read from the tables and the progress, and do on the buttons.
// Main thread.
#include <string>
#include <vector>

#include "data/level_cfg.h"

class StageItem;

namespace stage_select {

// Every record of the level table, in ascending Order (LevelVoCfgMgr::Comparer).
std::vector<LevelVo> SortedLevels();
// The level's state in the progress: its entry's Type, 0 (locked) without an entry.
int LockTypeOf(const std::string& levelID);
// Achievements earned in the level: its entry's unlockAchievement, 0 without an entry.
int AchieveCountOf(const std::string& levelID);

// The buttons and the tiles of both scenes.
void LoadWelcome();
void StartLevel(const StageItem& item);
// Level select is a menu: no banner over it.
void HideBanner();

}  // namespace stage_select
