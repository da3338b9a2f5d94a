/*
 * Drives objects and components from creation through activation and updates to destruction.
 * Parents and scenes own their objects through unique_ptr lists, while behaviours_ and startQueue_
 * hold plain pointers that teardown has to clear. Enabling a behaviour registers it for updates
 * and queues its start, which runStarts calls before runUpdate will touch it. destroy only marks
 * and queues; flushDestroys does the teardown. Callbacks can change the hierarchy at nearly any
 * point, which is why flags are set before calls and tested again after them.
 */
#include "engine/object/world.h"

#include <algorithm>

#include "engine/platform/assert.h"
#include "engine/platform/log.h"

namespace engine {

namespace {

// Pre-order: an object comes before its children, and so do its callbacks wherever this list sets
// the order.
void collectTree(SceneObject& o, std::vector<SceneObject*>& out) {
  out.push_back(&o);
  for (std::size_t i = 0; i < o.childCount(); ++i) collectTree(*o.child(i), out);
}

// The whole subtree has to change together, since createUnderConstruction copies a new child's
// scene from its parent.
void setSceneRecursive(SceneObject& o, Scene* scene, void (*assign)(SceneObject&, Scene*)) {
  assign(o, scene);
  for (std::size_t i = 0; i < o.childCount(); ++i) setSceneRecursive(*o.child(i), scene, assign);
}

}  // namespace

World& World::get() {
  // Built on the first call, so it does not depend on the order of static initialisation.
  static World world;
  return world;
}

World::World() : active_(std::make_unique<Scene>("Untitled")) {}

void World::reset(const std::string& activeSceneName) {
  flushDestroys();
  while (!persistent_.roots_.empty()) destroyImmediate(persistent_.roots_.back().get());
  replaceActiveScene(activeSceneName);
  // Callbacks run by the teardown above may have queued more destructions; they are carried out
  // before the lists are cleared.
  flushDestroys();
  behaviours_.clear();
  startQueue_.clear();
  destroyQueue_.clear();
}

SceneObject* World::createObject(const std::string& name, SceneObject* parent, bool uiRect) {
  SceneObject* o = createUnderConstruction(name, parent, uiRect);
  finishConstruction(o);
  return o;
}

SceneObject* World::createUnderConstruction(const std::string& name, SceneObject* parent, bool uiRect, Scene* scene) {
  std::unique_ptr<SceneObject> o(new SceneObject(name, uiRect));
  SceneObject* raw = o.get();
  // While this is set, activation skips the object, and componentAdded, setEnabled and setActive
  // make no callbacks for it.
  raw->constructing_ = true;
  // A parent decides the scene; the scene argument counts for roots only, with null standing for
  // the active scene.
  if (parent) {
    raw->parent_ = parent;
    raw->scene_ = parent->scene_;
    parent->children_.push_back(std::move(o));
  } else {
    Scene* s = scene ? scene : active_.get();
    raw->scene_ = s;
    s->roots_.push_back(std::move(o));
  }
  return raw;
}

void World::finishConstruction(SceneObject* root) {
  std::vector<SceneObject*> tree;
  collectTree(*root, tree);
  // Cleared on the whole tree before any callback, because activateTree passes over objects still
  // under construction.
  for (auto* o : tree) o->constructing_ = false;
  bool parentActive = !root->parent_ || root->parent_->activeInHierarchy_;
  if (root->parent_ && root->parent_->constructing_) return;  // the parent's finish wakes it
  activateTree(*root, parentActive);
}

// Marks the subtree active first, then calls the callbacks in pre-order, so that a component's
// awake/onEnable sees its children already active in the hierarchy.
void World::activateTree(SceneObject& root, bool parentActive) {
  if (!parentActive || !root.activeSelf_ || root.activeInHierarchy_) return;
  std::vector<SceneObject*> woken;
  // Stops at an object that is switched off itself, so everything below it stays asleep. The
  // lambda receives itself as an argument in order to recurse.
  auto mark = [&](auto& self, SceneObject& o) -> void {
    if (!o.activeSelf_ || o.activeInHierarchy_ || o.constructing_) return;
    o.activeInHierarchy_ = true;
    woken.push_back(&o);
    for (auto& c : o.children_) self(self, *c);
  };
  mark(mark, root);
  for (SceneObject* o : woken) {
    // Turns false when a callback destroys this object, which ends the loop before its component
    // list is read again.
    Ref<SceneObject> alive(o);
    // Goes by index and reads the size each round, since a callback may add components and
    // reallocate the list.
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      if (!alive || !o->activeInHierarchy_) break;
      Component& c = *o->components_[i];
      if (c.pendingDestroy_) continue;
      if (!c.awakened_) {
        // Set before the call, so a nested activation from inside awake does not run it twice.
        c.awakened_ = true;
        c.awake();
      }
      // awake may have disabled the component, deactivated the object or already led to onEnable,
      // so everything is tested again.
      if (alive && o->activeInHierarchy_ && c.enabled_ && !c.enabledCalled_) enableComponent(c);
    }
  }
}

// Clears the flag on the whole subtree before the first onDisable, so callbacks see all of it as
// inactive. Branches that were already inactive are skipped.
void World::deactivateTree(SceneObject& root) {
  std::vector<SceneObject*> tree;
  auto mark = [&](auto& self, SceneObject& o) -> void {
    if (!o.activeInHierarchy_) return;
    o.activeInHierarchy_ = false;
    tree.push_back(&o);
    for (auto& c : o.children_) self(self, *c);
  };
  mark(mark, root);
  for (SceneObject* o : tree) {
    Ref<SceneObject> alive(o);
    for (std::size_t i = 0; alive && i < o->components_.size(); ++i) disableComponent(*o->components_[i]);
  }
}

void World::enableComponent(Component& c) {
  // Pairs the callbacks: disableComponent returns at once unless this is set, so each onDisable
  // follows an onEnable.
  c.enabledCalled_ = true;
  if (auto* b = dynamic_cast<Behaviour*>(&c)) {
    // Disabling does not unregister, so a behaviour that is switched off and on keeps its place in
    // the update order.
    if (!b->registered_) {
      b->registered_ = true;
      behaviours_.push_back(b);
    }
    // Toggling before the first start can queue a behaviour twice; runStarts skips the second
    // entry because started_ is set by then.
    if (!b->started_) startQueue_.push_back(b);
  }
  c.onEnable();
}

void World::disableComponent(Component& c) {
  if (!c.enabledCalled_) return;
  c.enabledCalled_ = false;
  c.onDisable();
  if (disableListener_) disableListener_(c);
}

void World::componentAdded(Component& c) {
  SceneObject* o = c.owner_;
  // On an inactive or unfinished object nothing is called yet; activateTree wakes the component
  // later.
  if (o->constructing_ || !o->activeInHierarchy_) return;
  // awake may destroy the very component it runs on, so c is read again only if this still holds.
  Ref<Component> alive(&c);
  c.awakened_ = true;
  c.awake();
  if (alive && c.enabled_ && o->activeInHierarchy_ && !c.enabledCalled_) enableComponent(c);
}

void World::setEnabled(Component& c, bool enabled) {
  if (c.enabled_ == enabled) return;
  // Stored even when no callback follows, because a later activation reads it to decide on
  // onEnable.
  c.enabled_ = enabled;
  SceneObject* o = c.owner_;
  if (!o || o->constructing_ || !o->activeInHierarchy_ || c.pendingDestroy_) return;
  if (enabled) {
    if (!c.awakened_) {
      c.awakened_ = true;
      c.awake();
    }
    // awake may have reversed the setting or enabled the component through a nested call.
    if (c.enabled_ && !c.enabledCalled_) enableComponent(c);
  } else {
    disableComponent(c);
  }
}

void World::setActive(SceneObject& o, bool active) {
  if (o.activeSelf_ == active) return;
  o.activeSelf_ = active;
  // Under construction only the object's own flag is recorded; finishConstruction acts on it.
  if (o.constructing_) return;
  bool parentActive = !o.parent_ || o.parent_->activeInHierarchy_;
  if (active) activateTree(o, parentActive);
  else deactivateTree(o);
}

// Hands ownership to the caller, and the object dies with the returned pointer unless that is
// stored. Gives nullptr when the object is not in its list. parent_ and scene_ are left as they
// were.
std::unique_ptr<SceneObject> World::detach(SceneObject& o) {
  auto& list = o.parent_ ? o.parent_->children_ : o.scene_->roots_;
  // From the back: a scene is torn down from its last root, so each search ends at once instead
  // of walking every root before it (a scene of 40,000 roots took seconds to leave).
  auto it = std::find_if(list.rbegin(), list.rend(), [&](const auto& child) { return child.get() == &o; });
  if (it == list.rend()) return nullptr;
  auto owned = std::move(*it);
  // base() of a reverse iterator points one past its element. For the element at index 2,
  // it.base() is index 3 and next(it).base() is index 2.
  list.erase(std::next(it).base());
  return owned;
}

void World::reparent(SceneObject& o, SceneObject* newParent, int siblingIndex) {
  // Under itself or its own descendant the object would own its own tree and drop out of the scene.
  bool cycle = false;
  for (SceneObject* p = newParent; p && !cycle; p = p->parent_) cycle = p == &o;
  OT_ASSERT(!cycle, "reparent: " + o.path() + " cannot go under itself or its own descendant");
  if (cycle) return;
  bool wasActive = o.activeInHierarchy_;
  auto owned = detach(o);
  if (!owned) return;
  // Without a new parent the object becomes a root of the scene it is already in.
  Scene* scene = newParent ? newParent->scene_ : o.scene_;
  auto& list = newParent ? newParent->children_ : scene->roots_;
  // The index counts places with the object already taken out: moving A to 2 within A B C gives B
  // C A. A negative or too large index appends.
  std::size_t at = (siblingIndex < 0 || static_cast<std::size_t>(siblingIndex) > list.size())
                       ? list.size()
                       : static_cast<std::size_t>(siblingIndex);
  list.insert(list.begin() + static_cast<long>(at), std::move(owned));
  o.parent_ = newParent;
  if (scene != o.scene_) setSceneRecursive(o, scene, [](SceneObject& x, Scene* s) { x.scene_ = s; });
  // Callbacks follow only when the effective state changes; a move between two active parents
  // causes none.
  bool nowActive = o.activeSelf_ && (!newParent || newParent->activeInHierarchy_);
  if (o.constructing_) return;
  if (wasActive && !nowActive) deactivateTree(o);
  else if (!wasActive && nowActive) activateTree(o, true);
}

void World::makePersistent(SceneObject* object) {
  if (!object) return;
  // The whole tree moves, even when a child is passed in, since only roots sit in a scene's list.
  SceneObject* root = object->root();
  if (root->scene_ == &persistent_) return;
  // Has to come before the scene_ change, because detach finds a root's list through scene_.
  auto owned = detach(*root);
  if (!owned) return;
  persistent_.roots_.push_back(std::move(owned));
  setSceneRecursive(*root, &persistent_, [](SceneObject& x, Scene* s) { x.scene_ = s; });
}

// Changes owner and scene only. Nothing is woken here; that is left to finishConstruction.
void World::adoptRoots(Scene& from, Scene& to) {
  for (auto& r : from.roots_) {
    setSceneRecursive(*r, &to, [](SceneObject& x, Scene* s) { x.scene_ = s; });
    to.roots_.push_back(std::move(r));
  }
  from.roots_.clear();
}

void World::destroy(Object* object) {
  if (!object || !object->isAlive()) return;
  if (auto* o = dynamic_cast<SceneObject*>(object)) {
    if (o->pendingDestroy_) return;
    std::vector<SceneObject*> tree;
    collectTree(*o, tree);
    // Marks the whole subtree, so a later destroy of a child returns early and one queue entry for
    // the top object is enough.
    for (auto* x : tree) x->pendingDestroy_ = true;
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    if (c == c->transform()) {
      log::error("destroy: a Transform cannot be destroyed; destroy its object instead");
      return;
    }
    if (c->pendingDestroy_) return;
    c->pendingDestroy_ = true;
  }
  destroyQueue_.emplace_back(object);
}

void World::destroyImmediate(Object* object) {
  if (!object || !object->isAlive()) return;
  if (auto* o = dynamic_cast<SceneObject*>(object)) {
    destroyTreeNow(*o);
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    if (c == c->transform()) {
      log::error("destroyImmediate: a Transform cannot be destroyed; destroy its object instead");
      return;
    }
    destroyComponentNow(*c);
  }
}

void World::flushDestroys() {
  // Callbacks of destroyed objects may destroy more; loop until nothing is left.
  while (!destroyQueue_.empty()) {
    // Swapped out first, because callbacks may append to destroyQueue_ while the batch is being
    // walked.
    std::vector<Ref<Object>> batch;
    batch.swap(destroyQueue_);
    for (auto& ref : batch) {
      Object* object = ref.get();
      // An earlier entry of the batch, or a destroyImmediate, may already have destroyed this one.
      if (!object) continue;
      if (auto* o = dynamic_cast<SceneObject*>(object)) destroyTreeNow(*o);
      else if (auto* c = dynamic_cast<Component*>(object)) destroyComponentNow(*c);
    }
  }
  if (behavioursDirty_) compactBehaviours();
}

void World::destroyTreeNow(SceneObject& root) {
  std::vector<SceneObject*> tree;
  collectTree(root, tree);
  for (auto* o : tree) o->pendingDestroy_ = true;
  // Held as Refs, since one component's callback may destroy another one in the list.
  std::vector<Ref<Component>> components;
  for (auto* o : tree)
    for (auto& c : o->components_) components.emplace_back(c.get());
  // Every onDisable of the hierarchy first, then every onDestroy, each in pre-order.
  for (auto& c : components)
    if (c) disableComponent(*c);
  for (auto& c : components) {
    // onDestroy goes only to components that had awake, so an object that was never active goes
    // without it. The flag stops a second call from nested destruction.
    if (c && c->awakened_ && !c->destroyedCalled_) {
      c->destroyedCalled_ = true;
      c->onDestroy();
    }
  }
  Ref<SceneObject> alive(&root);
  if (!alive) return;  // destroyed by its own callbacks
  for (auto* o : tree) {
    o->activeInHierarchy_ = false;
    for (auto& c : o->components_) {
      if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->registered_) {
        auto it = std::find(behaviours_.begin(), behaviours_.end(), b);
        // Nulled, not erased: an update pass may be walking this list by index, and an erase would
        // shift the entries after it. compactBehaviours removes the gap later.
        if (it != behaviours_.end()) *it = nullptr;
        behavioursDirty_ = true;
      }
      c->markDead();
    }
    o->markDead();
  }
  // Each child is owned by its parent, so releasing the root frees the whole subtree.
  auto owned = detach(root);
  owned.reset();
}

// Follows the order of destroyTreeNow for a single component: onDisable, onDestroy, removal from
// the update list, then release.
void World::destroyComponentNow(Component& c) {
  Ref<Component> alive(&c);
  c.pendingDestroy_ = true;
  disableComponent(c);
  if (alive && c.awakened_ && !c.destroyedCalled_) {
    c.destroyedCalled_ = true;
    c.onDestroy();
  }
  // A callback may have finished the destruction in a nested call, leaving nothing to do.
  if (!alive) return;
  if (auto* b = dynamic_cast<Behaviour*>(&c); b && b->registered_) {
    auto it = std::find(behaviours_.begin(), behaviours_.end(), b);
    if (it != behaviours_.end()) *it = nullptr;
    behavioursDirty_ = true;
  }
  c.markDead();
  SceneObject* o = c.owner_;
  auto& list = o->components_;
  for (auto it = list.begin(); it != list.end(); ++it)
    if (it->get() == &c) {
      // Moved out so that the component's destructor runs after its slot has left the list.
      auto owned = std::move(*it);
      list.erase(it);
      break;
    }
}

void World::compactBehaviours() {
  // std::remove keeps the remaining entries in sequence, so the update order survives.
  behaviours_.erase(std::remove(behaviours_.begin(), behaviours_.end(), nullptr), behaviours_.end());
  startQueue_.erase(std::remove_if(startQueue_.begin(), startQueue_.end(),
                                   [this](Behaviour* b) {
                                     // Compares addresses only. enableComponent registers a
                                     // behaviour before queueing it, so a queued one missing from
                                     // behaviours_ has been destroyed.
                                     return std::find(behaviours_.begin(), behaviours_.end(), b) == behaviours_.end();
                                   }),
                    startQueue_.end());
  behavioursDirty_ = false;
}

void World::runStarts() {
  if (behavioursDirty_) compactBehaviours();
  // Starts may enable more behaviours; those start in this same pass.
  for (std::size_t i = 0; i < startQueue_.size(); ++i) {
    Behaviour* b = startQueue_[i];
    if (!b || b->started_) continue;
    if (std::find(behaviours_.begin(), behaviours_.end(), b) == behaviours_.end()) continue;
    if (!b->isActiveAndEnabled()) continue;  // queued again when it is next enabled
    // Set before the call, so a start() that disables and enables its own behaviour does not queue
    // it again.
    b->started_ = true;
    b->start();
  }
  startQueue_.clear();
}

void World::runUpdate() {
  // n is the count on entry, so behaviours registered during this pass wait for the next one; the
  // second bound holds if the list shrinks meanwhile.
  for (std::size_t i = 0, n = behaviours_.size(); i < n && i < behaviours_.size(); ++i) {
    Behaviour* b = behaviours_[i];
    if (b && b->started_ && b->isActiveAndEnabled()) b->update();
  }
}

void World::runLateUpdate() {
  // Behaviours registered during runUpdate are in the list by now, but started_ keeps them out
  // until runStarts has reached them.
  for (std::size_t i = 0, n = behaviours_.size(); i < n && i < behaviours_.size(); ++i) {
    Behaviour* b = behaviours_[i];
    if (b && b->started_ && b->isActiveAndEnabled()) b->lateUpdate();
  }
}

// Unlike the update passes, forEachBehaviour does not ask for started_, so a behaviour can be
// notified before its start().
void World::sendApplicationPause(bool paused) {
  forEachBehaviour([&](Behaviour& b) { b.onApplicationPause(paused); });
}

void World::sendApplicationFocus(bool focused) {
  forEachBehaviour([&](Behaviour& b) { b.onApplicationFocus(focused); });
}

void World::sendApplicationQuit() {
  forEachBehaviour([&](Behaviour& b) { b.onApplicationQuit(); });
}

Scene& World::replaceActiveScene(const std::string& name) {
  // Tested afresh each round, because callbacks may add or remove roots.
  while (!active_->roots_.empty()) {
    SceneObject* root = active_->roots_.back().get();
    destroyTreeNow(*root);
    // A root whose callbacks kept it alive (it re-parented itself) is dropped all the same.
    if (!active_->roots_.empty() && active_->roots_.back().get() == root) active_->roots_.pop_back();
  }
  // Replaced only once the old scene is empty, so callbacks during the teardown still see the old
  // one as active.
  active_ = std::make_unique<Scene>(name);
  if (behavioursDirty_) compactBehaviours();
  return *active_;
}

// The active scene comes first, so findWithTag and findByPath prefer its objects to persistent
// ones. f must not add or remove roots, as these loops hold iterators.
template <class F>
void World::forEachRoot(F&& f) const {
  for (auto& r : active_->roots_) f(*r);
  for (auto& r : persistent_.roots_) f(*r);
}

SceneObject* World::findWithTag(const std::string& tag) const {
  // Walks everything and takes the first match in pre-order, so it costs as much as
  // findAllWithTag.
  auto all = findAllWithTag(tag);
  return all.empty() ? nullptr : all.front();
}

std::vector<SceneObject*> World::findAllWithTag(const std::string& tag) const {
  std::vector<SceneObject*> out;
  auto visit = [&](auto& self, SceneObject& o) -> void {
    if (o.activeInHierarchy() && !o.pendingDestroy_ && o.tag() == tag) out.push_back(&o);
    for (std::size_t i = 0; i < o.childCount(); ++i) self(self, *o.child(i));
  };
  forEachRoot([&](SceneObject& r) { visit(visit, r); });
  return out;
}

SceneObject* World::findByPath(const std::string& rawPath) const {
  std::string path = rawPath;
  if (!path.empty() && path.front() == '/') path.erase(0, 1);
  // "/Root/A/B" splits into first "Root" and rest "A/B"; without a slash the whole path is the
  // root's name.
  auto slash = path.find('/');
  std::string first = path.substr(0, slash);
  std::string rest = slash == std::string::npos ? "" : path.substr(slash + 1);
  SceneObject* found = nullptr;
  forEachRoot([&](SceneObject& r) {
    if (found || r.name() != first) return;
    // When this root lacks the rest of the path, found stays null and the next root of the same
    // name is tried.
    found = rest.empty() ? &r : r.find(rest);
  });
  return found;
}

std::size_t World::behaviourCount() const {
  // Null slots waiting for compaction are not counted.
  return static_cast<std::size_t>(std::count_if(behaviours_.begin(), behaviours_.end(), [](Behaviour* b) { return b; }));
}

}  // namespace engine
