#pragma once
// The World owns the scenes and runs the object lifecycle: creation, activation, the start
// queue, the update lists, deferred destruction and the application notifications.
// One instance per process (World::get()); main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/scene.h"
#include "engine/object/scene_object.h"

namespace engine {

class World {
 public:
  static World& get();

  // Destroys everything (with callbacks) and starts with an empty active scene; tests use it.
  void reset(const std::string& activeSceneName = "Untitled");

  Scene& activeScene() { return *active_; }
  Scene& persistentScene() { return persistent_; }

  // Creates an active object under `parent` (nullptr: a root of the active scene). Its
  // components get their callbacks as they are added.
  SceneObject* createObject(const std::string& name, SceneObject* parent = nullptr, bool uiRect = false);
  // Creates an object whose components get no callbacks until finishConstruction(root): loaders
  // build a whole tree, set every field and then let it wake up at once.
  SceneObject* createUnderConstruction(const std::string& name, SceneObject* parent, bool uiRect, Scene* scene = nullptr);
  void finishConstruction(SceneObject* root);

  // Deferred destruction (end of frame). Destroying an object destroys its children.
  void destroy(Object* object);
  void destroyImmediate(Object* object);
  // Runs the deferred destructions; called by the frame loop.
  void flushDestroys();

  // Calls start() of every enabled behaviour that has not started yet.
  void runStarts();
  void runUpdate();
  void runLateUpdate();
  void sendApplicationPause(bool paused);
  void sendApplicationFocus(bool focused);
  void sendApplicationQuit();
  // Every live behaviour in update order (for the pointer and trigger systems).
  template <class F>
  void forEachBehaviour(F&& f) {
    for (std::size_t i = 0; i < behaviours_.size(); ++i)
      if (Behaviour* b = behaviours_[i]; b && b->isActiveAndEnabled()) f(*b);
  }

  // Replaces the active scene: every non-persistent object is destroyed (with callbacks) and an
  // empty scene of that name becomes active. Used by the scene manager.
  Scene& replaceActiveScene(const std::string& name);
  void makePersistent(SceneObject* object);
  // Moves every root of `from` (built under construction) into `to`.
  void adoptRoots(Scene& from, Scene& to);

  // Lookup over the active scene and the persistent objects.
  SceneObject* findWithTag(const std::string& tag) const;
  std::vector<SceneObject*> findAllWithTag(const std::string& tag) const;
  // A path "Root/Child": the first segment names a root object of the active scene or of the
  // persistent scene; a leading "/" is allowed. Inactive objects are found too.
  SceneObject* findByPath(const std::string& path) const;

  // Called when a component stops being active-and-enabled (the routine runner uses it).
  void setDisableListener(std::function<void(Component&)> listener) { disableListener_ = std::move(listener); }

  // Low-level hooks the SceneObject uses.
  void componentAdded(Component& c);
  void setEnabled(Component& c, bool enabled);
  void setActive(SceneObject& o, bool active);
  // Moving `o` under itself or its own descendant is a programmer error (nothing moves).
  void reparent(SceneObject& o, SceneObject* newParent, int siblingIndex = -1);

  std::size_t behaviourCount() const;

 private:
  World();
  void activateTree(SceneObject& o, bool parentActive);
  void deactivateTree(SceneObject& o);
  void enableComponent(Component& c);
  void disableComponent(Component& c);
  void destroyTreeNow(SceneObject& o);
  void destroyComponentNow(Component& c);
  std::unique_ptr<SceneObject> detach(SceneObject& o);
  void compactBehaviours();
  template <class F>
  void forEachRoot(F&& f) const;

  std::unique_ptr<Scene> active_;
  Scene persistent_{"DontDestroyOnLoad"};
  std::vector<Behaviour*> behaviours_;  // update order; null slots are compacted after the frame
  std::vector<Behaviour*> startQueue_;
  std::vector<Ref<Object>> destroyQueue_;
  std::function<void(Component&)> disableListener_;
  bool behavioursDirty_ = false;
};

// Short forms used throughout the engine and the game.
inline void destroy(Object* object) { World::get().destroy(object); }
inline void destroyImmediate(Object* object) { World::get().destroyImmediate(object); }

}  // namespace engine
