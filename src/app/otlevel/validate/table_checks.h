#pragma once
// The links between the configuration tables, and from the scenes into them: levels, hints,
// answer pages, level items, achievements, bag items and their icons, combinations, sounds and
// the UseTarget object names. A broken link leaves a level unwinnable or without help.
#include <map>

#include "content_tree.h"
#include "scene_uses.h"

Findings checkTables(const ContentTree& tree, const std::map<std::string, SceneUses>& uses);
