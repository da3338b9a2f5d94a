/*
 * Builds a number tile under the box for each entry of the sorted level list, in list order. Each
 * tile gets its data and then its tap handler, which leads through onSelectLevel to the shared
 * StartLevel. The list is reused on later starts, but lock states are read again.
 */
#include "menus/stage_select/stage_scene.h"

#include "engine/object/scene_object.h"
#include "engine/platform/log.h"
#include "menus/stage_select/stage_levels.h"

void StageScene::start() {
  stage_select::HideBanner();
  if (!m_Lists) m_Lists = stage_select::SortedLevels();
  engine::UIRect* box = m_Box.get();
  if (!m_ItemTemplate || !box) {
    engine::log::error("StageScene " + sceneObject()->path() + ": no tile template (m_ItemTemplate) or no box (m_Box)");
    return;
  }
  for (std::size_t i = 0; i < m_Lists->size(); ++i) {
    const LevelVo& level = (*m_Lists)[i];
    auto made = engine::ObjectLoader::instantiate(*m_ItemTemplate, box->sceneObject());
    StageItem* item = made ? made.value()->getComponent<StageItem>() : nullptr;
    // Covers both a failed instantiation and a template without a StageItem; only the first has an
    // error text to append. Tiles built earlier in the loop stay.
    if (!item) {
      engine::log::error("StageScene: the tile template " + m_ItemTemplate->path + " makes no StageItem" +
                         (made ? "" : ": " + made.error()));
      return;
    }
    // List index 0 is shown as level 1.
    item->InitData(level.ID, static_cast<int>(i) + 1, stage_select::LockTypeOf(level.ID));
    item->OnSelectedHanld = [this](StageItem& tapped) { onSelectLevel(tapped); };
  }
}

void StageScene::onClickHome() { stage_select::LoadWelcome(); }

void StageScene::onSelectLevel(StageItem& item) { stage_select::StartLevel(item); }
