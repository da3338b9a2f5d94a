#pragma once
// What `otlevel new-level N` writes for a starter level: two stages, a box that a tap opens to
// show a key, the key picked up into the bag, and the door of the second stage that the key
// opens to win. Authors replace the art and grow the logic from there.
#include <string>
#include <vector>

#include "engine/platform/json.h"

struct ScaffoldFile {
  std::string path;  // relative to the assets folder
  std::string text;
};

// The scene, its placeholder pictures and answer pages of level N, whose key is `itemId`.
std::vector<ScaffoldFile> levelFiles(int n, int itemId);
// The picture of level N's tile in level select: its number on a card (StageUIAtlas/N.svg).
std::string tilePicture(int n);
// The walkthrough that plays the starter level to its win.
std::string walkthroughStub(int n);
// The table records of the level (text in the five languages the game ships).
engine::Json tipRecord(int n);
engine::Json answerRecord(int n, int page);
engine::Json itemRecord(int itemId);
