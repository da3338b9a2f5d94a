/*
 * Turns JSON entries into scene objects. A recursive builder makes each object or its template,
 * applies the plain properties, adds components, builds the children and then runs the registered
 * key handlers. References between objects wait as fixups in the FieldContext until the tree they
 * point into exists. Objects made along the way go into one shared list, so a failure at any depth
 * can remove them all. instantiate() ends by waking its tree through finishConstruction, while
 * buildScene() hands back roots that are still under construction.
 */
#include "engine/scene/object_loader.h"

#include <map>

#include "engine/object/registry.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/scene/resources.h"

namespace engine {

namespace {

// Made on first use, so a static initialiser in another file can register a handler. The map is
// sorted, so handlers run in key order, not in order of registration.
std::map<std::string, ObjectLoader::KeyHandler>& keyHandlers() {
  static std::map<std::string, ObjectLoader::KeyHandler> h;
  return h;
}

const char* const kObjectKeys[] = {"name", "tag", "layer", "active", "template", "components", "children", "hidden"};

// A handler has to be registered before a file that uses its key is built; until then the key
// counts as unknown and fails the build.
bool isKnownKey(const std::string& key) {
  for (const char* k : kObjectKeys)
    if (key == k) return true;
  return keyHandlers().count(key) > 0;
}

// Looks ahead in the components, because the choice is passed in when the object is created and
// the components are read only afterwards. A malformed list just gives false here; buildComponents
// reports it.
bool wantsUIRect(const Json& entry) {
  if (!entry.contains("components") || !entry["components"].is_array()) return false;
  for (auto& c : entry["components"])
    if (c.is_object() && c.contains("type") && c["type"] == "UIRect") return true;
  return false;
}

// One builder works with one FieldContext, so with one file's messages and references. A nested
// template gets its own builder that writes to the same created list.
class Builder {
 public:
  Builder(FieldContext& ctx, Scene* scene, std::vector<Ref<SceneObject>>& created)
      : ctx_(ctx), scene_(scene), created_(created) {}

  // Builds one entry (recursively) under parent; the object is under construction.
  Result<SceneObject*> build(const Json& entry, SceneObject* parent, int depth = 0) {
    if (!entry.is_object()) return ctx_.error("expected an object entry");
    // Templates and children both add to the depth, so a template that names itself ends with an
    // error at depth 65 instead of exhausting the stack.
    if (depth > 64) return ctx_.error("objects nested too deeply (templates including themselves?)");
    // Checked before the object is made, so a misspelt key fails the build instead of being
    // silently ignored.
    for (auto it = entry.begin(); it != entry.end(); ++it)
      if (!isKnownKey(it.key())) {
        FieldContext::Scope s(ctx_, it.key());
        return ctx_.error("unknown key \"" + it.key() + "\" of an object");
      }

    SceneObject* o = nullptr;
    if (entry.contains("template")) {
      FieldContext::Scope s(ctx_, "template");
      if (!entry["template"].is_string()) return ctx_.error("expected a template path");
      std::string path = entry["template"].get<std::string>();
      auto tmpl = Resources::load<ObjectTemplate>(path);
      if (!tmpl) return ctx_.error("missing template \"" + path + "\"");
      // A nested template resolves its own references relative to its own root.
      FieldContext inner(tmpl->file, "");
      Builder nested(inner, scene_, created_);
      auto built = nested.build(tmpl->root, parent, depth + 1);
      if (!built) return Error{built.error()};
      o = built.value();
      SceneObject* root = o;
      // These fixups run before the keys below are applied, so the template's references see only
      // its own tree, not children that this entry adds. An empty path or "." means the template's
      // root.
      inner.resolveObject = [root](const std::string& p) { return p.empty() || p == "." ? root : root->find(p); };
      if (auto st = inner.runFixups(); !st) return Error{st.error()};
    } else {
      // A name of another type is refused below; it must not throw here first.
      bool named = entry.contains("name") && entry["name"].is_string();
      o = World::get().createUnderConstruction(named ? entry["name"].get<std::string>() : "GameObject", parent, wantsUIRect(entry),
                                               parent ? nullptr : scene_);
      created_.emplace_back(o);
    }
    // From here on a template entry works as a set of overrides: a key that is present replaces
    // what the template set, and an absent name, tag, layer or active leaves it alone.
    if (entry.contains("name")) {
      if (!entry["name"].is_string()) return ctx_.error("\"name\" must be a string");
      o->setName(entry["name"].get<std::string>());
    }
    if (entry.contains("tag")) {
      if (!entry["tag"].is_string()) return ctx_.error("\"tag\" must be a string");
      o->setTag(entry["tag"].get<std::string>());
    }
    if (entry.contains("layer")) {
      FieldContext::Scope s(ctx_, "layer");
      int layer = 0;
      if (auto st = readWholeNumber(entry["layer"], layer, ctx_); !st) return Error{st.error()};
      o->setLayer(layer);
    }
    if (entry.contains("hidden")) o->setHidden(entry["hidden"].is_boolean() && entry["hidden"].get<bool>());
    if (entry.contains("active")) {
      if (!entry["active"].is_boolean()) return ctx_.error("\"active\" must be true or false");
      o->setActive(entry["active"].get<bool>());
    }
    if (entry.contains("components")) {
      FieldContext::Scope s(ctx_, "components");
      if (auto st = buildComponents(*o, entry["components"]); !st) return Error{st.error()};
    }
    if (entry.contains("children")) {
      FieldContext::Scope s(ctx_, "children");
      const Json& children = entry["children"];
      if (!children.is_array()) return ctx_.error("expected a list of children");
      for (std::size_t i = 0; i < children.size(); ++i) {
        FieldContext::Scope si(ctx_, std::to_string(i));
        auto child = build(children[i], o, depth + 1);
        if (!child) return child;
      }
    }
    // Runs after the children are built, so a handler can look up objects below this one, and a
    // child's handlers have run before its parent's.
    for (auto& [key, handler] : keyHandlers()) {
      if (!entry.contains(key)) continue;
      FieldContext::Scope s(ctx_, key);
      if (auto st = handler(*o, entry[key], ctx_); !st) return Error{st.error()};
    }
    return o;
  }

 private:
  Status buildComponents(SceneObject& o, const Json& list) {
    if (!list.is_array()) return ctx_.error("expected a list of components");
    auto& registry = ClassRegistry::get();
    for (std::size_t i = 0; i < list.size(); ++i) {
      FieldContext::Scope si(ctx_, std::to_string(i));
      const Json& entry = list[i];
      if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
        return ctx_.error("a component needs a \"type\"");
      std::string type = entry["type"].get<std::string>();
      Component* target = nullptr;
      // The object already has its transform, so these entries only fill it in. Any other type
      // adds a new component, even when the template has already attached one of the same class.
      if (type == "Transform" || type == "UIRect") {
        target = o.transform();
      } else {
        const ClassInfo* info = registry.find(type);
        if (!info) return ctx_.error("unknown class \"" + type + "\"");
        if (!info->isA("Component") || !info->creatable())
          return ctx_.error("class \"" + type + "\" is not a component that can be added");
        auto obj = info->create();
        // The cast relies on the isA("Component") check above. Ownership passes from the
        // registry's pointer to the object.
        target = o.attachComponent(std::unique_ptr<Component>(static_cast<Component*>(obj.release())));
      }
      // The other fields are read first and the pixel position is applied last. Giving both forms
      // is refused, since one would overwrite the other.
      if (type == "Transform" && entry.contains("positionPx")) {
        if (auto st = registry.readFields(*target, entry, ctx_, {"type", "positionPx"}); !st) return st;
        FieldContext::Scope sp(ctx_, "positionPx");
        if (entry.contains("position")) return ctx_.error("give \"position\" or \"positionPx\", not both");
        if (auto st = placeAtDesignPixel(o, entry["positionPx"]); !st) return st;
        continue;
      }
      if (auto st = registry.readFields(*target, entry, ctx_); !st) return st;
    }
    return Status::success();
  }

  // "positionPx": [X, Y] is the point a walkthrough's `tap X Y` hits while the object's stage
  // (its root) fills the screen: design pixels from the top left, the stage's origin at the
  // design's centre. The local z stays.
  Status placeAtDesignPixel(SceneObject& o, const Json& value) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
      return ctx_.error("expected [X, Y] in design pixels (640 x 1136, origin top left)");
    SceneObject* stage = &o;
    while (stage->parent()) stage = stage->parent();
    // A root is its own stage, so its pixels count from the world origin. Any other object counts
    // from its root's position, which is already set because components are built before children.
    Vec3 origin = stage == &o ? Vec3{} : stage->transform()->position();
    Transform* t = o.transform();
    float z = t->position().z;
    // Pixel y grows downwards and world y upwards, hence the swapped subtraction. With the stage
    // at the origin, [320, 568] gives (0, 0) and [420, 468] gives (1, 1).
    t->setPosition({origin.x + (value[0].get<float>() - kDesignWidth / 2) / kDesignPixelsPerUnit,
                    origin.y + (kDesignHeight / 2 - value[1].get<float>()) / kDesignPixelsPerUnit, z});
    return Status::success();
  }

  // The design the walkthroughs' pixels refer to, drawn at the sprites' 100 pixels per unit.
  static constexpr float kDesignWidth = 640, kDesignHeight = 1136, kDesignPixelsPerUnit = 100;

  FieldContext& ctx_;
  Scene* scene_;
  std::vector<Ref<SceneObject>>& created_;
};

// Removes what a failed build made; destroying a parent takes its children with it.
void discard(std::vector<Ref<SceneObject>>& created) {
  // Parents are listed before their children, so by the time a child's turn comes its Ref may
  // already be empty; the test skips it.
  for (auto& o : created)
    if (o) World::get().destroyImmediate(o.get());
  created.clear();
}

}  // namespace

// Tries the path with ".json" first, then exactly as written. The resolved file name is kept so
// that errors in later builds can name it.
std::shared_ptr<ObjectTemplate> loadObjectTemplate(const std::string& path) {
  return Resources::loadFile<ObjectTemplate>(
      path, {".json", ""}, [&path](const std::string& file) -> Result<std::shared_ptr<ObjectTemplate>> {
        auto json = loadJsonFile(file);
        if (!json) return Error{json.error()};
        return std::make_shared<ObjectTemplate>(ObjectTemplate{path, file, std::move(json).value()});
      });
}

void ObjectLoader::registerKey(const std::string& key, KeyHandler handler) { keyHandlers()[key] = std::move(handler); }

Result<SceneObject*> ObjectLoader::instantiate(const ObjectTemplate& tmpl, SceneObject* parent) {
  FieldContext ctx(tmpl.file, "");
  std::vector<Ref<SceneObject>> created;
  Builder builder(ctx, nullptr, created);
  auto built = builder.build(tmpl.root, parent);
  if (!built) {
    discard(created);
    return Error{built.error()};
  }
  SceneObject* root = built.value();
  ctx.resolveObject = [root](const std::string& p) { return p.empty() || p == "." ? root : root->find(p); };
  // Runs once the whole tree stands, so a reference may point to an object that comes later in the
  // file.
  if (auto st = ctx.runFixups(); !st) {
    discard(created);
    return Error{st.error()};
  }
  // Comes last, so nothing wakes up with unresolved references or in a tree that is about to be
  // discarded.
  World::get().finishConstruction(root);
  return root;
}

SceneObject* ObjectLoader::instantiate(const std::string& templatePath, SceneObject* parent) {
  auto tmpl = Resources::load<ObjectTemplate>(templatePath);
  if (!tmpl) {
    log::error("instantiate: no template \"" + templatePath + "\" in " + Resources::root());
    return nullptr;
  }
  auto r = instantiate(*tmpl, parent);
  if (!r) {
    log::error(r.error());
    return nullptr;
  }
  return r.value();
}

// Accepts either a bare list of roots or an object holding that list under "objects".
Status ObjectLoader::buildScene(const Json& sceneJson, const std::string& file, Scene& scene,
                                std::vector<SceneObject*>& roots) {
  FieldContext ctx(file, "");
  const Json* list = &sceneJson;
  if (sceneJson.is_object()) {
    if (!sceneJson.contains("objects")) return ctx.error("a scene needs \"objects\"");
    list = &sceneJson["objects"];
  }
  FieldContext::Scope s(ctx, sceneJson.is_object() ? "objects" : "");
  if (!list->is_array()) return ctx.error("expected a list of root objects");
  std::vector<Ref<SceneObject>> created;
  auto fail = [&](const std::string& message) -> Status {
    discard(created);
    // The pointers collected so far refer to objects that discard() has just destroyed.
    roots.clear();
    return Error{message};
  };
  Builder builder(ctx, &scene, created);
  for (std::size_t i = 0; i < list->size(); ++i) {
    FieldContext::Scope si(ctx, std::to_string(i));
    auto built = builder.build((*list)[i], nullptr);
    if (!built) return fail(built.error());
    roots.push_back(built.value());
  }
  std::vector<SceneObject*> rootList = roots;
  // Scene references start with a root's name: "/Stage/Door/Handle" picks the root "Stage" and
  // looks up "Door/Handle" below it, and the leading slash is optional. The first root with that
  // name decides the result, even if the rest of the path is not found there.
  ctx.resolveObject = [rootList](const std::string& p) -> SceneObject* {
    std::string path = (!p.empty() && p.front() == '/') ? p.substr(1) : p;
    auto slash = path.find('/');
    std::string first = path.substr(0, slash);
    for (auto* r : rootList)
      if (r->name() == first) return slash == std::string::npos ? r : r->find(path.substr(slash + 1));
    return nullptr;
  };
  if (auto st = ctx.runFixups(); !st) return fail(st.error());
  return Status::success();
}

}  // namespace engine
