#pragma once
// Builds scene objects from JSON: scenes (a list of root objects) and object templates (one
// object). Format of one object:
//   { "name": "Door", "tag": "Untagged", "layer": 0, "active": true,
//     "template": "Path/Of/Template",            // optional: build that template here
//     "components": [ {"type": "Transform", "position": [0, 1, 0]}, {"type": "Class", ...} ],
//                                                // or "positionPx": [X, Y], design pixels of the stage
//     "children": [ ... ],
//     "stateMachines": [ ... ] }                  // and other keys registered by layers
// A "UIRect" entry in "components" makes the object a UI object. Errors name the file, the
// JSON path and the name that was not understood; a failed build leaves nothing behind.
#include <functional>
#include <memory>
#include <string>

#include "engine/object/field_codec.h"
#include "engine/object/scene.h"
#include "engine/object/scene_object.h"
#include "engine/platform/json.h"
#include "engine/platform/result.h"

namespace engine {

// An object template as loaded from the resource folder: its JSON and the file it came from.
struct ObjectTemplate {
  std::string path;  // resource path
  std::string file;  // file on disk, for messages
  Json root;
};

// The template resource of a path (Resources::load<ObjectTemplate> reads it through this);
// nullptr when missing or not JSON (logged).
std::shared_ptr<ObjectTemplate> loadObjectTemplate(const std::string& path);

class ObjectLoader {
 public:
  // A handler for an extra key of an object entry (the state-machine layer adds
  // "stateMachines"); it runs once the object's components exist, before references resolve.
  using KeyHandler = std::function<Status(SceneObject&, const Json&, FieldContext&)>;
  static void registerKey(const std::string& key, KeyHandler handler);

  // Builds a template under `parent` (nullptr: a root of the active scene) and wakes it up.
  static Result<SceneObject*> instantiate(const ObjectTemplate& tmpl, SceneObject* parent = nullptr);
  // Loads the template by resource path and builds it; nullptr (logged) on failure.
  static SceneObject* instantiate(const std::string& templatePath, SceneObject* parent = nullptr);

  // Builds every root of a scene file into `scene` without waking them (the scene manager wakes
  // them once the scene is active). On failure the scene holds nothing new.
  static Status buildScene(const Json& sceneJson, const std::string& file, Scene& scene,
                           std::vector<SceneObject*>& roots);
};

}  // namespace engine
