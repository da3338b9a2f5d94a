/*
 * Builds a scene file into a throwaway scene, counts its tiles and compares that number with the
 * size of the level table. levelSelectTiles does the building and counting, and checkStageTiles
 * turns a mismatch into one message. An empty optional means the check does not apply, which
 * differs from a count of 0.
 */
#include "stage_tile_check.h"

#include "data/level_cfg.h"
#include "engine/object/scene.h"
#include "engine/object/scene_object.h"
#include "engine/platform/json.h"
#include "engine/scene/object_loader.h"
#include "menus/stage_select/mz_stage_item.h"
#include "menus/stage_select/mz_stage_scene.h"

namespace {

bool holdsStageScene(const engine::SceneObject& o) {
  if (o.getComponent<MZStageScene>()) return true;
  for (std::size_t i = 0; i < o.childCount(); ++i)
    if (holdsStageScene(*o.child(i))) return true;
  return false;
}

// As the scene counts them: the tiles below the roots, the roots themselves not included.
std::size_t tilesBelow(const engine::SceneObject& o) {
  // A root with two tile children, one of which holds a tile of its own, gives 1 + 1 + 1 = 3; a
  // tile on the root itself adds nothing.
  std::size_t n = 0;
  for (std::size_t i = 0; i < o.childCount(); ++i) {
    const engine::SceneObject& child = *o.child(i);
    n += (child.getComponent<MZStageItem>() ? 1 : 0) + tilesBelow(child);
  }
  return n;
}

}  // namespace

std::optional<std::size_t> levelSelectTiles(const std::string& file) {
  auto json = engine::loadJsonFile(file);
  if (!json) return std::nullopt;  // the scene's own check reports what cannot be read
  engine::Scene scratch("stage tiles");
  std::vector<engine::SceneObject*> roots;
  if (!engine::ObjectLoader::buildScene(json.value(), file, scratch, roots)) return std::nullopt;
  bool levelSelect = false;
  std::size_t tiles = 0;
  for (engine::SceneObject* root : roots) {
    levelSelect = levelSelect || holdsStageScene(*root);
    tiles += tilesBelow(*root);
  }
  if (!levelSelect) return std::nullopt;
  return tiles;
}

std::vector<std::string> checkStageTiles(const std::string& file) {
  auto tiles = levelSelectTiles(file);
  if (!tiles) return {};
  // The static keeps the first outcome, failure included, for the rest of the process, so the
  // resource root must be set before the first call that gets here.
  static const bool tableRead = LevelVoCfgMgr::SP().InitFromResource("Configs/LevelCfg");
  if (!tableRead) return {file + ": level select: the level table Configs/LevelCfg cannot be read"};
  std::size_t levels = LevelVoCfgMgr::SP().ItemTable().size();
  if (*tiles == levels) return {};
  return {file + ": level select holds " + std::to_string(*tiles) + " picture tiles (MZStageItem) for the " +
          std::to_string(levels) + " levels of Configs/LevelCfg, so the game fills in none"};
}
