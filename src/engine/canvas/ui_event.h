#pragma once
// The events of UI components (a button's click, a toggle's or slider's value change): calls
// bound in data (a component or object, a method name, an optional fixed argument, called
// through the class registry) run first, in order, then listeners added by code. Removing a
// listener by its id removes exactly that one; listeners may add or remove listeners while the
// event runs (changes apply from the next invoke).
//   "onClick": [ {"target": {"ref": "Panel", "component": "Door"}, "method": "Open"},
//                {"target": {"ref": "Lamp"}, "method": "SetActive", "argument": false} ]
// A bound call with no argument given passes the event's own value (a toggle's bool, a slider's
// float) to a method that takes one.
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/object/field_codec.h"
#include "engine/object/object.h"
#include "engine/object/value.h"

namespace engine {

struct PersistentCall {
  Ref<Object> target;
  std::string method;
  Value argument;  // none: the event's value (if any)
  bool hasArgument = false;

  void invoke(const Value& eventValue) const;
};

template <>
struct FieldCodec<PersistentCall> {
  static Status read(const Json& j, PersistentCall& out, FieldContext& ctx);
  static Json write(const PersistentCall& c);
};

template <class... Args>
class UIEvent {
 public:
  using Listener = std::function<void(Args...)>;
  // Returns an id for removeListener.
  int addListener(Listener fn) {
    listeners_.push_back({nextId_, std::move(fn)});
    return nextId_++;
  }
  void removeListener(int id) { std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; }); }
  void removeAllListeners() { listeners_.clear(); }
  std::size_t listenerCount() const { return listeners_.size(); }

  std::vector<PersistentCall>& persistentCalls() { return persistent_; }

  void invoke(Args... args) {
    Value v = toValue(args...);
    auto calls = persistent_;
    for (const auto& c : calls) c.invoke(v);
    auto copy = listeners_;
    for (auto& l : copy) l.fn(args...);
  }

 private:
  struct Entry {
    int id;
    Listener fn;
  };
  static Value toValue() { return {}; }
  // Values a bound call can take (bool, int, float, string); others pass nothing.
  template <class A>
  static Value toValue(A a) {
    if constexpr (std::is_constructible_v<Value, A>) return Value(a);
    else return {};
  }
  std::vector<Entry> listeners_;
  std::vector<PersistentCall> persistent_;
  int nextId_ = 1;
};

// Reads a UIEvent field from data: a list of bound calls.
template <class... Args>
struct FieldCodec<UIEvent<Args...>> {
  static Status read(const Json& j, UIEvent<Args...>& out, FieldContext& ctx) {
    return FieldCodec<std::vector<PersistentCall>>::read(j, out.persistentCalls(), ctx);
  }
  static Json write(const UIEvent<Args...>& e) {
    return FieldCodec<std::vector<PersistentCall>>::write(const_cast<UIEvent<Args...>&>(e).persistentCalls());
  }
};

}  // namespace engine
