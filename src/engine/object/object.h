#pragma once
// Every scene object and component is an engine::Object: a unique id, a name and a life token
// that engine::Ref<T> watches, so that a handle to a destroyed object reads as null.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/platform/assert.h"

namespace engine {

class ClassInfo;

// Shared between an object and the handles to it; `alive` turns false when the object is
// destroyed (at the end of the frame, or at once for destroyImmediate).
struct LifeToken {
  bool alive = true;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  std::uint64_t instanceId() const { return id_; }
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  // The registered class of this object (nullptr for classes that were never registered).
  const ClassInfo* classInfo() const;
  void setClassInfo(const ClassInfo* info) { classInfo_ = info; }
  // The registered class name, or "Object".
  std::string className() const;

  const std::shared_ptr<LifeToken>& lifeToken() const { return life_; }
  bool isAlive() const { return life_->alive; }

 protected:
  // Called by the owner when the object is really destroyed: handles read null from then on.
  void markDead() { life_->alive = false; }
  friend class World;

 private:
  std::uint64_t id_;
  std::string name_;
  mutable const ClassInfo* classInfo_ = nullptr;
  std::shared_ptr<LifeToken> life_;
};

// A weak handle to an object; compares equal to nullptr once the object is destroyed.
// Cheap to copy; never owns the object. Main thread only. Dereferencing a null handle (with -> or
// *) is a programmer error; test it or use get().
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : ptr_(object), life_(object ? object->lifeToken() : nullptr) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : ptr_(other.get()), life_(other.get() ? other.get()->lifeToken() : nullptr) {}

  T* get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
  T* operator->() const { return checked(); }
  T& operator*() const { return *checked(); }
  explicit operator bool() const { return get() != nullptr; }

  // The same object, seen as U (null when it is not one).
  template <class U>
  Ref<U> as() const {
    return Ref<U>(dynamic_cast<U*>(get()));
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  T* checked() const {
    T* object = get();
    OT_ASSERT(object, "a Ref to a destroyed object (or to none) was dereferenced");
    return object;
  }

  T* ptr_ = nullptr;
  std::shared_ptr<LifeToken> life_;
};

}  // namespace engine
