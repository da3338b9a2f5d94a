/*
 * Checks one content file in two passes: the parsed JSON against its schema, then the file itself
 * through the engine code that loads it. Both passes add to one list of findings. The schema pass
 * has to come first, because loader errors are compared with its findings and dropped when they
 * concern the same place. A scene also goes through the stage tile check, whose messages pass the
 * same filter.
 */
#include "structure_checks.h"

#include <algorithm>

#include "../stage_tile_check.h"
#include "engine/anim/animation_clip.h"
#include "engine/fsm/fsm_inspect.h"
#include "engine/object/scene.h"
#include "engine/render/sprite.h"
#include "engine/scene/object_loader.h"

namespace {

// The loader stops at its first error, often one the schema has named already.
void addLoaderErrors(const std::vector<std::string>& errors, const std::string& root, Findings& out) {
  // A copy taken before the loop, so a loader error is compared only with what out held on entry
  // and not with loader errors added a moment ago.
  Findings schemaFindings = out;
  for (auto& e : errors) {
    Finding f = findingFromLoaderError(e, root);
    // Same place means the same file and one path being a prefix of the other, so "/a/b" covers
    // "/a/b/c" and the reverse. A schema finding with an empty path is left out, since an empty
    // string is a prefix of every path and would silence all errors of the file.
    bool named = std::any_of(schemaFindings.begin(), schemaFindings.end(),
                             [&f](const Finding& s) { return s.file == f.file && (f.path.starts_with(s.path) || s.path.starts_with(f.path)) && !s.path.empty(); });
    if (!named) out.push_back(std::move(f));
  }
}

}  // namespace

Findings checkScene(const ContentFile& scene, const SchemaSet& schemas, const std::string& root) {
  Findings out = schemas.check(scene.json, "scene.schema.json", scene.rel);
  auto report = engine::inspectSceneFile(scene.file, scene.resource);
  for (auto& p : checkStageTiles(scene.file)) report.problems.push_back(p);
  addLoaderErrors(report.problems, root, out);
  return out;
}

Findings checkTemplate(const ContentFile& tmpl, const SchemaSet& schemas, const std::string& root) {
  Findings out = schemas.check(tmpl.json, "template.schema.json", tmpl.rel);
  // Built as the one object of a scratch scene, so it is read exactly as a scene's use of it.
  engine::Scene scratch("template check");
  std::vector<engine::SceneObject*> roots;
  engine::Json use = engine::Json::array({{{"template", tmpl.resource}}});
  if (auto st = engine::ObjectLoader::buildScene(use, tmpl.file, scratch, roots); !st) addLoaderErrors({st.error()}, root, out);
  return out;
}

Findings checkClip(const ContentFile& clip, const SchemaSet& schemas, const std::string& root) {
  Findings out = schemas.check(clip.json, "clip.schema.json", clip.rel);
  if (auto loaded = engine::AnimationClip::loadFile(clip.file); !loaded) addLoaderErrors({loaded.error()}, root, out);
  return out;
}

Findings checkAtlas(const ContentFile& atlas, const SchemaSet& schemas, const std::string& root) {
  Findings out = schemas.check(atlas.json, "atlas.schema.json", atlas.rel);
  if (auto loaded = engine::SpriteAtlas::loadFile(atlas.file); !loaded) addLoaderErrors({loaded.error()}, root, out);
  return out;
}
