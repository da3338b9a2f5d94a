/*
 * Hands levelID, "s1" by default, to the level manager.
 */
#include "game/welcome_placeholder.h"

#include "game/level_manager.h"

OT_REGISTER_CLASS(WelcomePlaceholder, "WelcomePlaceholder", "Behaviour");

void WelcomePlaceholder::Play() { LevelManager::SP().CreateLevel(levelID); }
