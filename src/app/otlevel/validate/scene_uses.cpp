/*
 * Walks a scene's objects and the templates they name, and collects ids and object names into a
 * SceneUses. walkObject handles one object and its children, findIds searches the components and
 * state machines below it, and noteIds compares typed JSON objects with kIdFields. The collected
 * entries point at the ContentFile they came from, so the scene and the tree must outlive the
 * result.
 */
#include "scene_uses.h"

namespace {

// Which field of which class holds which kind of id. Bindings ({"var": ...}) are not constants
// and are left to the running game.
struct IdField {
  const char* type;
  const char* field;
  // A pointer to member says which list of SceneUses receives the id, so another id field needs a
  // table row and no new branch.
  std::vector<IdUse> SceneUses::*list;
};
const IdField kIdFields[] = {
    {"BNPickUpItem", "ItemID", &SceneUses::items},        {"BNDeleteBagItem", "itemID", &SceneUses::items},
    {"BNAchievement", "AchievementID", &SceneUses::achievements}, {"BNAudioIDPlay", "audioID", &SceneUses::sounds},
    {"BNAudioIDStop", "audioID", &SceneUses::sounds},
};

class Walker {
 public:
  Walker(const ContentTree& tree, SceneUses& uses) : tree_(tree), uses_(uses) {}

  void walkObjects(const engine::Json& list, const ContentFile& file, const std::string& path, int depth) {
    // The limit bounds the recursion; anything deeper is skipped without a message.
    if (!list.is_array() || depth > 64) return;
    for (std::size_t i = 0; i < list.size(); ++i) walkObject(list[i], file, pointerJoin(path, std::to_string(i)), depth + 1);
  }

  void walkObject(const engine::Json& o, const ContentFile& file, const std::string& path, int depth) {
    if (!o.is_object()) return;
    if (o.contains("name") && o["name"].is_string()) uses_.objectNames.insert(o["name"].get<std::string>());
    if (o.contains("template") && o["template"].is_string()) enterTemplate(o["template"].get<std::string>(), depth);
    for (const char* key : {"components", "stateMachines"})
      if (o.contains(key)) findIds(o[key], file, pointerJoin(path, key), depth + 1);
    if (o.contains("children")) walkObjects(o["children"], file, pointerJoin(path, "children"), depth + 1);
  }

 private:
  // Components and actions anywhere below j: every object with a "type".
  void findIds(const engine::Json& j, const ContentFile& file, const std::string& path, int depth) {
    if (depth > 64) return;
    if (j.is_object()) {
      if (j.contains("type") && j["type"].is_string()) noteIds(j, file, path);
      // The search goes on below an object that matched, since typed objects can sit inside one
      // another.
      for (auto it = j.begin(); it != j.end(); ++it) findIds(it.value(), file, pointerJoin(path, it.key()), depth + 1);
    } else if (j.is_array()) {
      for (std::size_t i = 0; i < j.size(); ++i) findIds(j[i], file, pointerJoin(path, std::to_string(i)), depth + 1);
    }
  }

  void noteIds(const engine::Json& j, const ContentFile& file, const std::string& path) {
    for (auto& f : kIdFields)
      if (j["type"] == f.type && j.contains(f.field) && (j[f.field].is_number() || j[f.field].is_string()))
        (uses_.*f.list).push_back({&file, pointerJoin(path, f.field), j[f.field]});
  }

  void enterTemplate(const std::string& resource, int depth) {
    // The insert succeeds only the first time, so a template used twice is walked once and
    // templates that name each other cannot loop. Paths start again at the template's root,
    // because the entries name the template's own file.
    for (auto& t : tree_.templates)
      if (t.resource == resource && entered_.insert(resource).second) {
        walkObject(t.json, t, "", depth + 1);
      }
  }

  const ContentTree& tree_;
  SceneUses& uses_;
  std::set<std::string> entered_;
};

}  // namespace

SceneUses collectSceneUses(const ContentFile& scene, const ContentTree& tree) {
  SceneUses uses;
  const engine::Json& j = scene.json;
  // The list of objects is either under the objects key or the file's top value itself; anything
  // else yields empty uses.
  if (j.is_object() && j.contains("objects")) Walker(tree, uses).walkObjects(j["objects"], scene, "/objects", 0);
  else Walker(tree, uses).walkObjects(j, scene, "", 0);
  return uses;
}
