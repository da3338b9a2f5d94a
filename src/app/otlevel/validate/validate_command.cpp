/*
 * Runs the validation and prints its result. It loads the schemas, then checks either a whole
 * content tree or just the named scenes, gathers the findings in one list and prints each distinct
 * one. Links between scenes and tables are tested only for a whole tree, because they need the
 * uses collected from all scenes.
 */
#include "validate_command.h"

#include <filesystem>
#include <iostream>
#include <map>
#include <set>

#include "content_tree.h"
#include "level_checks.h"
#include "scene_uses.h"
#include "schema_check.h"
#include "structure_checks.h"
#include "table_checks.h"
#include "text_checks.h"

namespace fs = std::filesystem;

namespace {

// The tree's own schemas when it has them, else those the tool was built with.
SchemaSet loadSchemas(const std::string& assets, Findings& out) {
  SchemaSet schemas;
  std::string dir = fs::is_directory(assets + "/schema") ? assets + "/schema" : std::string(OT_SOURCE_ASSETS) + "/schema";
  // Problems in the schemas themselves join the other findings, so a broken schema also makes the
  // command return 1.
  Findings broken = schemas.load(dir);
  out.insert(out.end(), broken.begin(), broken.end());
  return schemas;
}

Findings checkWholeTree(const ContentTree& tree, const SchemaSet& schemas) {
  Findings out = tree.unreadable;
  auto append = [&out](Findings more) { out.insert(out.end(), more.begin(), more.end()); };
  std::map<std::string, SceneUses> uses;
  for (auto& scene : tree.scenes) {
    append(checkScene(scene, schemas, tree.root));
    // Collected for each scene before checkTables runs, as that check needs the complete map to
    // know where items and object names occur. The key is the resource name of the scene.
    uses[scene.resource] = collectSceneUses(scene, tree);
  }
  for (auto& t : tree.templates) append(checkTemplate(t, schemas, tree.root));
  for (auto& c : tree.clips) append(checkClip(c, schemas, tree.root));
  for (auto& a : tree.atlases) append(checkAtlas(a, schemas, tree.root));
  append(checkTables(tree, uses));
  append(checkLevelsComplete(tree));
  append(checkLanguageTexts(tree));
  return out;
}

Findings checkNamedScenes(const std::string& assets, const std::vector<std::string>& names, const SchemaSet& schemas) {
  Findings out;
  for (auto& name : names) {
    ContentFile scene;
    // A name ending in .json is taken as a path as it stands; another one is looked up under
    // Scenes/, so "intro" becomes assets + "/Scenes/intro.json".
    bool isFile = name.ends_with(".json");
    scene.file = isFile ? name : assets + "/Scenes/" + name + ".json";
    scene.rel = isFile ? name : "Scenes/" + name + ".json";
    scene.resource = fs::path(scene.file).stem().string();
    auto json = engine::loadJsonFile(scene.file);
    if (!json) {
      out.push_back({scene.rel, "", json.error(), isFile ? "give the path of a scene file" : "give the name of a file of " + assets + "/Scenes"});
      // One unreadable scene does not stop the rest from being checked.
      continue;
    }
    scene.json = std::move(json).value();
    Findings found = checkScene(scene, schemas, assets);
    out.insert(out.end(), found.begin(), found.end());
  }
  return out;
}

}  // namespace

bool namesContentTree(const std::string& arg) {
  // A path with a slash counts as a tree even when no such folder exists, so a mistyped
  // "old/content" can be explained by contentTreeProblem instead of being sought as a scene. A
  // bare word that is no folder is taken as a scene name.
  return !arg.ends_with(".json") && (fs::is_directory(arg) || arg.find('/') != std::string::npos);
}

std::optional<std::string> contentTreeProblem(const std::string& dir) {
  // Tested before Scenes/, so a wrong path is named as such and not as a folder lacking something.
  if (!fs::is_directory(dir)) return dir + " is not a folder; give the content tree (the folder holding Scenes/ and Resources/)";
  if (!fs::is_directory(fs::path(dir) / "Scenes")) return dir + " holds no Scenes/ folder, so it is not a content tree";
  return std::nullopt;
}

int runValidate(const std::string& assets, const std::vector<std::string>& scenes) {
  Findings findings;
  SchemaSet schemas = loadSchemas(assets, findings);
  std::string checked;
  if (scenes.empty()) {
    ContentTree tree = readContentTree(assets);
    Findings found = checkWholeTree(tree, schemas);
    findings.insert(findings.end(), found.begin(), found.end());
    checked = std::to_string(tree.scenes.size()) + " scenes, " + std::to_string(tree.templates.size()) + " templates, " +
              std::to_string(tree.clips.size()) + " clips, " + std::to_string(tree.atlases.size()) + " atlases, " +
              std::to_string(tree.tables.size()) + " tables";
  } else {
    Findings found = checkNamedScenes(assets, scenes, schemas);
    findings.insert(findings.end(), found.begin(), found.end());
    checked = std::to_string(scenes.size()) + " scenes";
  }
  // A template built by several scenes would otherwise be reported once for each.
  std::set<std::string> printed;
  // Findings count as equal when their printed text is equal. The first one keeps its place in the
  // output, and the total below counts distinct lines, so three equal findings add one.
  for (auto& f : findings)
    if (printed.insert(formatFinding(f)).second) std::cout << formatFinding(f) << "\n";
  if (printed.empty()) {
    std::cout << "ok: " << checked << " in " << assets << ", no problems\n";
    return 0;
  }
  std::cout << printed.size() << " problems in " << checked << " of " << assets << "\n";
  return 1;
}
