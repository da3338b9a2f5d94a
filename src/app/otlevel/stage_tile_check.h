#pragma once
// The check of level-select scenes: a scene whose MZStageScene fills in the picture tiles it
// holds must hold exactly one tile per level of the level table, or the game fills in none.
#include <optional>
#include <string>
#include <vector>

// The picture tiles (MZStageItem) a level-select scene holds; none for a file that does not
// build or holds no MZStageScene.
std::optional<std::size_t> levelSelectTiles(const std::string& file);

// Problems of the scene file (none for a scene without MZStageScene); the level table is read
// from the resource root already set.
std::vector<std::string> checkStageTiles(const std::string& file);
