/*
 * Pairs table singletons with their resource paths in one list, built on the first call and shared
 * by later ones. The entries only point at the tables and do not own them.
 */
#include "data/game_tables.h"

#include "data/achievement_cfg.h"
#include "data/bag_item_cfg.h"
#include "data/hint_cfg.h"
#include "data/level_cfg.h"
#include "data/mz27_cfg.h"

const std::vector<GameTable>& GameTables() {
  // AchievementVoCfgMgr has no entry, so walking this list does not load it.
  static const std::vector<GameTable> tables{
      {&AchievementMapCfgMgr::SP(), "Configs/AchievementCfg"},
      {&BagItemCombineVoCfgMgr::SP(), "Configs/BagItemCombineCfg"},
      {&BagItemVoCfgMgr::SP(), "Configs/BagItemCfg"},
      {&LevelVoCfgMgr::SP(), "Configs/LevelCfg"},
      {&TipVoCfgMgr::SP(), "Configs/TipCfg"},
      {&AnswerVoCfgMgr::SP(), "Configs/AnswerCfg"},
      {&MZ27InitVoCfgMgr::SP(), "Configs/MZ27InitCfg"},
      {&MZ27SuccessVoCfgMgr::SP(), "Configs/MZ27SuccessCfg"},
      {&LevelItemCfgMgr::SP(), "Configs/LevelItemCfg"},
  };
  return tables;
}
