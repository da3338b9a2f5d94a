#pragma once
// Packs the single SVG icons of an atlas's folder (Resources/SpriteAtlas/ATLAS/NAME.svg) into the
// atlas's sheet (SpriteAtlas/ATLASSheet.svg) and its sprite list (SpriteAtlas/ATLAS.json).
// Sprites of the list keep their names, pivots and other fields, and their place in the list
// (new icons follow in name order); a listed sprite without an icon keeps the picture it has in
// the sheet. The layout is rows of sprites in list order, so the same icons give the same files.
#include <string>

#include "engine/platform/result.h"

struct PackedAtlas {
  int width = 0, height = 0;
  int sprites = 0, added = 0;
};

engine::Result<PackedAtlas> packAtlas(const std::string& assets, const std::string& atlas);
