/*
 * Loads the JSON files below Scenes and Resources into one ContentTree and sorts those of
 * Resources by path prefix and top-level keys. The lookups search the filled lists and return
 * pointers into the tree, so the tree must outlive them. A file that cannot be loaded becomes a
 * finding in unreadable and is left out of the lists, while the reading goes on with the next one.
 */
#include "content_tree.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

bool hasAnyKey(const engine::Json& j, std::initializer_list<const char*> keys) {
  return j.is_object() && std::any_of(keys.begin(), keys.end(), [&j](const char* k) { return j.contains(k); });
}

// Only the last extension goes: Levels/a.b.json becomes Levels/a.b.
std::string withoutExtension(const std::string& path) { return path.substr(0, path.size() - fs::path(path).extension().string().size()); }

// Sorted, so findings come in the same order on every machine.
std::vector<fs::path> jsonFilesBelow(const fs::path& dir) {
  std::vector<fs::path> files;
  std::error_code ec;
  // The error code keeps a missing folder from throwing: the list is then empty, and an error
  // midway ends the walk with the files found so far.
  for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
    if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

const ContentFile* ContentTree::scene(const std::string& name) const {
  for (auto& s : scenes)
    if (s.resource == name) return &s;
  return nullptr;
}

const ContentFile* ContentTree::table(const std::string& name) const {
  auto it = tables.find(name);
  return it == tables.end() ? nullptr : &it->second;
}

std::vector<std::string> ContentTree::sceneNames() const {
  std::vector<std::string> names;
  for (auto& s : scenes) names.push_back(s.resource);
  return names;
}

ContentTree readContentTree(const std::string& root) {
  ContentTree tree;
  tree.root = root;
  auto read = [&tree, &root](const fs::path& file, ContentFile& out) {
    out.file = file.string();
    out.rel = fs::relative(file, root).generic_string();
    auto json = engine::loadJsonFile(out.file);
    if (!json) {
      // The cause is read from the loader's text, since a file refused for its size needs another
      // hint than a syntax error.
      const bool tooLarge = json.error().find(": refused: ") != std::string::npos;
      tree.unreadable.push_back({out.rel, "", json.error(),
                                 tooLarge ? "replace the file: no content file is nearly that large"
                                          : "mend the JSON (comments and trailing commas are allowed)"});
      return false;
    }
    out.json = std::move(json).value();
    return true;
  };
  for (auto& file : jsonFilesBelow(fs::path(root) / "Scenes")) {
    ContentFile f;
    f.resource = file.stem().string();
    if (read(file, f)) tree.scenes.push_back(std::move(f));
  }
  const fs::path resources = fs::path(root) / "Resources";
  for (auto& file : jsonFilesBelow(resources)) {
    ContentFile f;
    f.resource = withoutExtension(fs::relative(file, resources).generic_string());
    if (!read(file, f)) continue;
    // The first matching test wins, so a file below Configs/ is a table whatever keys it has, and
    // one with both sprites and curves counts as an atlas.
    if (f.resource.starts_with("Configs/")) {
      // Drops the 8 characters of Configs/, so Configs/LevelCfg is stored as LevelCfg.
      tree.tables[f.resource.substr(8)] = std::move(f);
    } else if (hasAnyKey(f.json, {"texture", "sprites"})) {
      tree.atlases.push_back(std::move(f));
    } else if (hasAnyKey(f.json, {"curves", "events"})) {
      tree.clips.push_back(std::move(f));
    } else if (hasAnyKey(f.json, {"components", "children", "template", "stateMachines"})) {
      tree.templates.push_back(std::move(f));
    }  // else a settings file (project settings, globals), read by the code that owns it
  }
  return tree;
}

// The number 3 and the string "3" both give 3, which lets callers compare cells however they were
// written.
std::string cellText(const engine::Json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

std::set<std::string> atlasSpriteNames(const ContentTree& tree, const std::string& atlas) {
  std::set<std::string> names;
  for (auto& a : tree.atlases)
    if (a.resource == atlas && a.json.contains("sprites") && a.json["sprites"].is_array())
      for (auto& s : a.json["sprites"])
        if (s.is_object() && s.contains("name")) names.insert(cellText(s["name"]));
  return names;
}
