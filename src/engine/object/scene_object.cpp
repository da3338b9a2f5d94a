/*
 * Builds and tears down scene objects, finds descendants and components, and adds components. The
 * constructor makes the one Transform and attachComponent refuses another, so transform_ keeps
 * pointing at the right one. Activation, persistence and the news of an added component go to the
 * World, while lookups by class name and sendMessage work through the registry's ClassInfo.
 */
#include "engine/object/scene_object.h"

#include <sstream>

#include "engine/object/registry.h"
#include "engine/object/world.h"
#include "engine/platform/assert.h"
#include "engine/platform/log.h"

namespace engine {

SceneObject::SceneObject(std::string name, bool uiRect) {
  setName(std::move(name));
  std::unique_ptr<Transform> t = uiRect ? std::make_unique<UIRect>() : std::make_unique<Transform>();
  // Taken before the move below, which leaves `t` empty.
  transform_ = t.get();
  t->owner_ = this;
  components_.push_back(std::move(t));
}

SceneObject::~SceneObject() {
  // Children first, so that no child outlives the parent it points at.
  children_.clear();
  components_.clear();
}

void SceneObject::setActive(bool active) { World::get().setActive(*this, active); }

bool SceneObject::persistent() const { return scene_ == &World::get().persistentScene(); }

void SceneObject::setPersistent() { World::get().makePersistent(this); }

// Follows one child name per step: "A/B" looks for A here, then for B in A. Empty parts and "."
// are skipped, so "/A//B" gives the same result, still starting from this object. Only the first
// child of a matching name is followed; if it lacks the rest of the path, a later sibling of that
// name is not tried.
SceneObject* SceneObject::find(const std::string& path) const {
  const SceneObject* cur = this;
  std::size_t start = 0;
  while (cur && start <= path.size()) {
    std::size_t end = path.find('/', start);
    std::string part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!part.empty() && part != ".") {
      const SceneObject* next = nullptr;
      for (auto& c : cur->children_)
        if (c->name() == part) {
          next = c.get();
          break;
        }
      cur = next;
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return const_cast<SceneObject*>(cur);
}

std::string SceneObject::path() const {
  if (!parent_) return name();
  return parent_->path() + "/" + name();
}

SceneObject* SceneObject::root() {
  SceneObject* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

Component* SceneObject::addComponent(const std::string& className) {
  const ClassInfo* info = ClassRegistry::get().find(className);
  if (!info) {
    log::error("addComponent: unknown class \"" + className + "\" on " + path());
    return nullptr;
  }
  auto obj = info->create();
  auto* raw = dynamic_cast<Component*>(obj.get());
  if (!raw || dynamic_cast<Transform*>(raw)) {
    log::error("addComponent: class \"" + className + "\" is not a component that can be added");
    return nullptr;
  }
  // Ownership moves to a new unique_ptr, so `obj` must let go first or both would delete the
  // component. On the early return above, `obj` still owns the instance and frees it.
  obj.release();
  return attachComponent(std::unique_ptr<Component>(raw));
}

Component* SceneObject::attachComponent(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  OT_ASSERT(raw, "attachComponent: no component given to " + path());
  // The object's own Transform is made with it; another would leave transform() stale.
  const bool secondTransform = dynamic_cast<Transform*>(raw) != nullptr;
  OT_ASSERT(!secondTransform, "attachComponent: " + path() + " already has its Transform");
  // Keeps the list unchanged even if execution goes on past the asserts.
  if (!raw || secondTransform) return nullptr;
  raw->owner_ = this;
  components_.push_back(std::move(component));
  // Comes last, so that the World sees a component that has its owner and is in the list.
  World::get().componentAdded(*raw);
  return raw;
}

Component* SceneObject::getComponent(const std::string& className) const {
  for (auto& c : components_) {
    // A component waiting to be destroyed counts as already gone.
    if (c->pendingDestroy_) continue;
    const ClassInfo* info = c->classInfo();
    if (info && info->isA(className)) return c.get();
  }
  return nullptr;
}

// The size is read again on each pass, so a component added by a called method gets the message
// too. A component whose method cannot take the argument is not counted.
int SceneObject::sendMessage(const std::string& method, const Value& argument) {
  int called = 0;
  auto& registry = ClassRegistry::get();
  // Index walk: a called method may add components.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Ref<Component> c(components_[i].get());
    if (c->pendingDestroy_) continue;
    const ClassInfo* info = c->classInfo();
    if (info && info->method(method) && registry.invoke(*c, method, argument)) ++called;
  }
  return called;
}

}  // namespace engine
