#pragma once
// The files of a content tree as validate sees them: scenes, and the JSON of Resources/ sorted
// by what it holds (templates, animation clips, atlases, configuration tables).
#include <map>
#include <optional>
#include <set>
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

// A table cell as text: a string as it stands, any other value as JSON.
std::string cellText(const engine::Json& value);

// The sprite names an atlas of the tree lists ("SpriteAtlas/ItemAtlas").
std::set<std::string> atlasSpriteNames(const ContentTree& tree, const std::string& atlas);

// Calls f(file, row, pointer) for each row of a table that is a list; rows that are not objects
// are the table checks' findings and skipped.
template <class F>
void forEachRow(const ContentTree& tree, const std::string& table, F&& f) {
  const ContentFile* t = tree.table(table);
  if (!t || !t->json.is_array()) return;
  for (std::size_t i = 0; i < t->json.size(); ++i)
    if (t->json[i].is_object()) f(*t, t->json[i], "/" + std::to_string(i));
}
