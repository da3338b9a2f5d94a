#include "game/screens/game_ui_level_txt.h"

#include <string>

#include "engine/object/scene_object.h"
#include "engine/platform/log.h"
#include "game/flow/level_manager.h"

void GameUILevelTxt::start() {
  engine::Transform* child = transform()->find(TextChild);
  m_LevelText = child ? child->sceneObject()->getComponent<engine::Text>() : nullptr;
  if (!m_LevelText) {
    engine::log::warning(sceneObject()->path() + ": GameUILevelTxt has no child \"" + TextChild + "\" with a text");
    return;
  }
  // Outside a level (a screen opened on its own) there is no number to show. Widened before
  // the + 1: a table may hold any int.
  if (const LevelVo* level = LevelManager::SP().CurLevelVo())
    m_LevelText->setText(std::to_string(static_cast<long long>(level->Order) + 1));
}
