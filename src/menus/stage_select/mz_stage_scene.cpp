/*
 * Pairs the tiles found in the active scene with the sorted level table by position, then fills
 * each tile and hooks its tap to onSelectLevel. Init has to run first, because the count check and
 * the pairing both read the tile list it collects. The sorted table is kept between starts, while
 * lock state and achievements are looked up again each time.
 */
#include "menus/stage_select/mz_stage_scene.h"

#include <string>

#include "engine/object/scene_object.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "game/flow/level_base_command.h"
#include "menus/stage_select/stage_levels.h"

void MZStageScene::start() {
  stage_select::HideBanner();
  Init();
  if (!m_Lists) m_Lists = stage_select::SortedLevels();
  // Tiles and levels share one index, so equal counts keep (*m_Lists)[i] in range.
  if (m_Lists->size() != m_Items.size()) {
    engine::log::error(CountMismatchLine(m_Lists->size(), m_Items.size()));
    return;
  }
  for (std::size_t i = 0; i < m_Items.size(); ++i) {
    MZStageItem* item = m_Items[i].get();
    // An empty reference still uses up its index, so the tiles after it keep their own level
    // numbers.
    if (!item) continue;
    const std::string& id = (*m_Lists)[i].ID;
    item->InitData(id, static_cast<int>(i) + 1, stage_select::LockTypeOf(id), stage_select::AchieveCountOf(id));
    item->OnSelectedHanld = [this](StageItem& tapped) { onSelectLevel(tapped); };
  }
}

std::string MZStageScene::CountMismatchLine(std::size_t levels, std::size_t tiles) {
  return "关卡与配置表中数量不等!表中数量为：" + std::to_string(levels) + "   实际数量为:" + std::to_string(tiles);
}

void MZStageScene::Init() {
  // The list is static and outlives the scene; tiles left from an earlier start would add to the
  // count.
  m_Items.clear();
  for (engine::SceneObject* root : engine::World::get().activeScene().rootObjects()) FindInChild(*root->transform());
}

// Records a child before descending into it, so the hierarchy order decides which level each tile
// gets. Only children are tested, not the object passed in.
void MZStageScene::FindInChild(engine::Transform& t) {
  engine::SceneObject* object = t.sceneObject();
  for (std::size_t i = 0; i < object->childCount(); ++i) {
    engine::SceneObject* child = object->child(i);
    if (auto* item = child->getComponent<MZStageItem>()) m_Items.emplace_back(item);
    FindInChild(*child->transform());
  }
}

void MZStageScene::onClickHome() { stage_select::LoadWelcome(); }

void MZStageScene::onClickAchievement() { BNLoadScene("AchievementScene"); }

void MZStageScene::onSelectLevel(StageItem& item) { stage_select::StartLevel(item); }
