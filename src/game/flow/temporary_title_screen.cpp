/*
 * Play hands levelID to the level manager, which creates that level.
 */
#include "game/flow/temporary_title_screen.h"

#include "game/flow/level_manager.h"

void TemporaryTitleScreen::Play() { LevelManager::SP().CreateLevel(levelID); }
