#pragma once
// The game's configuration tables and the resources they are read from, in the order start-up
// loads them; an author's hot reload reads the same list again.
#include <vector>

#include "data/cfg_templates.h"

struct GameTable {
  IConfigManager* table;
  const char* path;  // resource path, "Configs/LevelCfg"
};

const std::vector<GameTable>& GameTables();
