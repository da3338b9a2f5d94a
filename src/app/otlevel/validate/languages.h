#pragma once
// The languages the game speaks. A text without one of them shows that player another
// language, so validate asks for all of them wherever a text is written per language.
#include <string>
#include <vector>

#include "engine/platform/json.h"

extern const char* const kGameLanguages[5];

// The languages ("\"jp\"", quoted for messages) that the "LangTxt" of a row or component lacks
// or leaves empty (all of them when it has no "LangTxt").
std::vector<std::string> missingLanguages(const engine::Json& holder);

// The hint of a finding about a missing language.
extern const char* const kWriteEveryLanguage;
