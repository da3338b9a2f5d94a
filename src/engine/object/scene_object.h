#pragma once
// A scene object: name, tag, layer, active flag, a Transform (or UIRect), components it owns and
// children it owns, in sibling order. Created and destroyed through the World.
#include <memory>
#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/object/transform.h"
#include "engine/object/value.h"

namespace engine {

class Scene;

class SceneObject : public Object {
 public:
  ~SceneObject() override;

  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(const std::string& tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Activating calls awake (first time) and onEnable of its components and of its active
  // descendants; deactivating calls onDisable. Re-entrant calls from those callbacks are safe.
  void setActive(bool active);

  // Kept across scene loads (the whole root it belongs to is moved to the persistent scene).
  bool persistent() const;
  void setPersistent();
  // Left out of hierarchy listings (tools and dumps); found by code as usual.
  bool hidden() const { return hidden_; }
  void setHidden(bool hidden) { hidden_ = hidden; }

  Transform* transform() const { return transform_; }
  // The UI rectangle, or nullptr when this is not a UI object.
  UIRect* rect() const { return transform_->isUIRect() ? static_cast<UIRect*>(transform_) : nullptr; }

  SceneObject* parent() const { return parent_; }
  std::size_t childCount() const { return children_.size(); }
  SceneObject* child(std::size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
  Scene* scene() const { return scene_; }
  // A descendant by relative path "A/B" ("" or "." is this object); nullptr when missing.
  SceneObject* find(const std::string& path) const;
  // The path from the root of the scene: "Root/Child/Grandchild".
  std::string path() const;
  SceneObject* root();

  // Components, in the order they were added (the Transform first).
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  template <class T, class... Args>
  T* addComponent(Args&&... args) {
    return static_cast<T*>(attachComponent(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  // Adds a component by registered class name; nullptr (logged) when the name is unknown or not
  // a component.
  Component* addComponent(const std::string& className);
  // Adds an already created component (registry factories, loaders). A missing component or a
  // second Transform is a programmer error; nothing is added then.
  Component* attachComponent(std::unique_ptr<Component> component);

  template <class T>
  T* getComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->pendingDestroy_) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->pendingDestroy_) out.push_back(t);
    return out;
  }
  // A component whose registered class is `className` or derives from it.
  Component* getComponent(const std::string& className) const;
  // Depth first, this object first; inactive objects are skipped unless includeInactive.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = getComponent<T>()) return t;
    for (auto& ch : children_)
      if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    collectInChildren<T>(out, includeInactive);
    return out;
  }
  // This object first, then its parents.
  template <class T>
  T* getComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->parent_)
      if (auto* t = o->getComponent<T>()) return t;
    return nullptr;
  }

  // Calls the method of that name on every component whose class has it (methods registered with
  // the class registry). Returns how many were called.
  int sendMessage(const std::string& method, const Value& argument = {});

 private:
  friend class World;
  friend class Transform;
  SceneObject(std::string name, bool uiRect);

  template <class T>
  void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto* t : getComponents<T>()) out.push_back(t);
    for (auto& ch : children_) ch->collectInChildren<T>(out, includeInactive);
  }

  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool hidden_ = false;
  // While the loaders build an object its components get no callbacks; the World runs them once
  // the whole tree is built and its fields are set.
  bool constructing_ = false;
  bool pendingDestroy_ = false;
  Transform* transform_ = nullptr;
  SceneObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<SceneObject>> children_;
};

template <class T>
T* Component::getComponent() const {
  return owner_ ? owner_->getComponent<T>() : nullptr;
}

}  // namespace engine
