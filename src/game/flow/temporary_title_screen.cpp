#include "game/flow/temporary_title_screen.h"

#include "game/flow/level_manager.h"

OT_REGISTER_CLASS(TemporaryTitleScreen, "TemporaryTitleScreen", "Behaviour");

void TemporaryTitleScreen::Play() { LevelManager::SP().CreateLevel(levelID); }
