#pragma once
// A behaviour component with one shared instance: Instance() is the component of type T created
// most recently (a later one replaces the reference), empty before the first. The reference is a
// weak handle, so it reads as empty once that component is destroyed. Main thread only.
#include "engine/object/component.h"
#include "engine/object/object.h"

template <class T>
class SingletonComponent : public engine::Behaviour {
 public:
  static engine::Ref<T> Instance() { return _instance; }

 protected:
  // Subclasses that override awake() call this one first.
  void awake() override { _instance = engine::Ref<T>(static_cast<T*>(this)); }

 private:
  static inline engine::Ref<T> _instance;
};
