#pragma once
// Components live on a scene object, which owns them. Lifecycle, in this order (tested in
// object_lifecycle_test):
//   awake()    once, when the object is first active in the hierarchy (at creation when it is
//              created active, else when it is first activated), before onEnable;
//   onEnable() each time the component becomes enabled while its object is active;
//   start()    (behaviours) once, at the start of the frame after it was first enabled, before
//              its first update;
//   update() / lateUpdate()  (behaviours) every frame while enabled and active;
//   onDisable() each time it stops being enabled-and-active (deactivation, disable, destroy);
//   onDestroy() once, when it is destroyed, if it was awakened.
#include <string>

#include "engine/object/object.h"

namespace engine {

class SceneObject;
class Transform;

class Component : public Object {
 public:
  ~Component() override;

  SceneObject* sceneObject() const { return owner_; }
  Transform* transform() const;
  // The scene object's name (components share their object's name, as data expects).
  const std::string& objectName() const;

  // Components that can be switched off (renderers, colliders, behaviours) honour this flag;
  // setting it calls onEnable/onDisable when the object is active.
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled, on an active object, and awakened.
  bool isActiveAndEnabled() const;
  bool awakened() const { return awakened_; }

  // Finds a sibling component of type T (nullptr when none).
  template <class T>
  T* getComponent() const;

 protected:
  Component() = default;
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}

 private:
  friend class SceneObject;
  friend class World;
  SceneObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awakened_ = false;
  bool enabledCalled_ = false;  // onEnable ran and onDisable has not yet
  bool destroyedCalled_ = false;
  bool pendingDestroy_ = false;
};

// A component with per-frame callbacks and application notifications.
class Behaviour : public Component {
 public:
  bool started() const { return started_; }

  virtual void start() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void onApplicationPause(bool /*paused*/) {}
  virtual void onApplicationFocus(bool /*focused*/) {}
  virtual void onApplicationQuit() {}

 private:
  friend class World;
  bool started_ = false;
  bool registered_ = false;  // in the world's update list
};

}  // namespace engine
