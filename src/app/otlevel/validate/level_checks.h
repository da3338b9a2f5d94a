#pragma once
// Every level of the level table complete as a player meets it: a row in step with its place in
// the order, a tile picture and a tile in level select, a hint and 2 to 4 answer pages in every
// language the game speaks with a picture on each page, and at least one achievement with its
// pictures. Levels are authored over several sittings, so each finding says what to add.
#include "content_tree.h"

Findings checkLevelsComplete(const ContentTree& tree);
