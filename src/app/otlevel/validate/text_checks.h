#pragma once
// The texts of scenes and templates that follow the player's language (BNLangText): each one
// written in every language the game speaks.
#include "content_tree.h"

Findings checkLanguageTexts(const ContentTree& tree);
