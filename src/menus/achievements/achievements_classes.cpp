/*
 * Registers the achievement behaviours under their names and gives the start-up steps a hook for
 * the manager. Registering does not make the manager listen; that happens when the hook is called.
 */
#include "menus/menus_classes.h"

#include "engine/object/registry.h"
#include "game/flow/launch.h"
#include "menus/achievements/achievement_card.h"
#include "menus/achievements/achievement_mgr.h"
#include "menus/achievements/achievement_pages.h"
#include "menus/achievements/achievement_scene.h"
#include "menus/achievements/entry_grid.h"
#include "menus/achievements/mz_cai_dan.h"

namespace {
// The singleton is reached inside the function, so storing its address does not touch the manager.
void initAchievementMgr() { AchievementMgr::SP().Init(); }
}  // namespace

// Registers the achievement manager, the cards, the achievement scenes and the bonus button.
void registerAchievementClasses() {
  using engine::registerClass;
  // These strings are separate from the C++ names, so renaming a class leaves its registered name
  // as it was.
  registerClass<MZAchievementCard>("MZAchievementCard", "Behaviour");
  registerClass<AchievementCard>("AchievementCard", "Behaviour");
  registerClass<MZAchievementScene>("MZAchievementScene", "Behaviour");
  registerClass<MZAchievementItem>("MZAchievementItem", "Behaviour");
  registerClass<EntryGrid>("EntryGrid", "Behaviour");
  registerClass<MZCaiDan>("MZCaiDan", "Behaviour");
  registerClass<AchievementScene>("AchievementScene", "Behaviour");
  registerClass<AchievementItem>("AchievementItem", "Behaviour");
  Launch::Steps().achievementInit = &initAchievementMgr;
}
