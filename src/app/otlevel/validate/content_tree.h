#pragma once
// The files of a content tree as validate sees them: scenes, and the JSON of Resources/ sorted
// by what it holds (templates, animation clips, atlases, configuration tables).
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/json.h"
#include "finding.h"

struct ContentFile {
  std::string rel;       // relative to the tree, for messages: "Scenes/Level1.json"
  std::string file;      // on disk
  std::string resource;  // the resource path ("Levels/Level27/HexagonBoard"); the name for scenes
  engine::Json json;
};

struct ContentTree {
  std::string root;
  std::vector<ContentFile> scenes;
  std::vector<ContentFile> templates;
  std::vector<ContentFile> clips;
  std::vector<ContentFile> atlases;
  std::map<std::string, ContentFile> tables;  // by name: "LevelCfg" is Resources/Configs/LevelCfg.json
  Findings unreadable;                        // JSON files that do not parse

  const ContentFile* scene(const std::string& name) const;
  const ContentFile* table(const std::string& name) const;
  std::vector<std::string> sceneNames() const;
};

// Reads the whole tree below root (root/Scenes, root/Resources).
ContentTree readContentTree(const std::string& root);
