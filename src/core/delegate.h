#pragma once
// A callback that knows who it calls: an object pointer plus the function, compared by both, so
// that "remove the same callback" finds the entry registered earlier. It never owns the object;
// the caller keeps the object alive while the delegate is registered.
#include <type_traits>

template <class Signature>
class OTDelegate;

template <class R, class... Args>
class OTDelegate<R(Args...)> {
 public:
  using Trampoline = R (*)(void* object, Args... args);

  OTDelegate() = default;

  // A member function of an object: OTDelegate<void(float)>::Bind<&Hero::tick>(this).
  template <auto Method, class T>
  static OTDelegate Bind(T* object) {
    static_assert(std::is_member_function_pointer_v<decltype(Method)>, "Bind<&T::f>(object) takes a member function");
    return OTDelegate(const_cast<void*>(static_cast<const void*>(object)), [](void* o, Args... args) -> R {
      return (static_cast<T*>(o)->*Method)(static_cast<Args&&>(args)...);
    });
  }

  // A free or static function: OTDelegate<void(float)>::Bind<&tick>().
  template <auto Function>
  static OTDelegate Bind() {
    return OTDelegate(nullptr, [](void*, Args... args) -> R { return Function(static_cast<Args&&>(args)...); });
  }

  // A plain function taking the object as its first argument; two delegates built from the same
  // function and object are equal.
  OTDelegate(void* object, Trampoline function) : object_(object), function_(function) {}

  R operator()(Args... args) const { return function_(object_, static_cast<Args&&>(args)...); }
  explicit operator bool() const { return function_ != nullptr; }
  void* object() const { return object_; }

  friend bool operator==(const OTDelegate& a, const OTDelegate& b) {
    return a.object_ == b.object_ && a.function_ == b.function_;
  }

 private:
  void* object_ = nullptr;
  Trampoline function_ = nullptr;
};
