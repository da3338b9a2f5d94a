/*
 * Registers the game library first, then the menus through one function per folder.
 */
#include "menus/menus_registration.h"

#include "game/game_registration.h"
#include "menus/menus_classes.h"

void registerMenusLibrary() {
  registerGameLibrary();
  registerWelcomeClasses();
  registerStageSelectClasses();
  registerAchievementClasses();
  registerSpecialLevelClasses();
  registerHexagonClasses();
}
