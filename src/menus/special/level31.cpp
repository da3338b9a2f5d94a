/*
 * Leaves the level by loading the scene that LevelManager::StageScene names.
 */
#include "menus/special/level31.h"

#include "game/flow/level_base_command.h"
#include "game/flow/level_manager.h"

void Level31::LoadScene() { BNLoadScene(LevelManager::StageScene); }
