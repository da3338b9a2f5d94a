#pragma once
// Action parameters. Each is a serialised field of an action and is written in the scene as
//   a constant             5, true, "text", [1, 2, 3], {"ref": "Path/To/Object"}
//   a machine variable     {"var": "count"}
//   a global variable      {"global": "BNGlobalCurStage"}
//   none                   null, or the key left out
// Bindings are resolved while the machine is built, so an unknown variable or a variable of the
// wrong type is a load error naming the file and JSON path.
#include <optional>
#include <string>

#include "engine/fsm/fsm_variable.h"
#include "engine/object/field_codec.h"

namespace engine {

class StateMachine;
class SceneObject;

// A typed parameter: a constant, a bound variable or none. Copies share the bound variable.
template <class T>
class FsmParam {
 public:
  FsmParam() = default;
  // A constant (actions give their defaults this way).
  FsmParam(T constant) : constant_(std::move(constant)) {}

  bool isNone() const { return !var_ && !constant_; }
  bool isBound() const { return var_ != nullptr; }
  bool isGlobal() const { return var_ && global_; }
  // The bound variable (nullptr for constants and none).
  FsmVariable* variable() const { return var_; }

  // The constant, the variable's value, or T{} when none.
  T value() const {
    if (var_) return var_->get<T>();
    return constant_ ? *constant_ : T{};
  }
  // Writes the bound variable; an unbound parameter keeps the value as its constant.
  void setValue(T v) {
    if (var_) var_->set<T>(std::move(v));
    else constant_ = std::move(v);
  }
  void bind(FsmVariable* variable, bool global = false) {
    var_ = variable;
    global_ = global;
    constant_.reset();
  }
  void setNone() {
    var_ = nullptr;
    constant_.reset();
  }
  // Storage for a constant being read (object references are filled in after the tree exists).
  T& constantSlot() {
    var_ = nullptr;
    if (!constant_) constant_.emplace();
    return *constant_;
  }

 private:
  std::optional<T> constant_;
  FsmVariable* var_ = nullptr;
  bool global_ = false;
};

using FsmInt = FsmParam<int>;
using FsmBool = FsmParam<bool>;
using FsmFloat = FsmParam<float>;
using FsmString = FsmParam<std::string>;
using FsmObject = FsmParam<Ref<Object>>;
using FsmVector3 = FsmParam<Vec3>;

// "The owner or a chosen object": the machine's own scene object unless another is given.
// Written "owner" (or left out), or as an object parameter ({"ref": ...}, {"var": ...}).
struct FsmOwnerDefault {
  bool useOwner = true;
  FsmObject object;
};

// A state event: just a name; an empty name is none.
struct FsmEvent {
  std::string name;
  FsmEvent() = default;
  explicit FsmEvent(std::string n) : name(std::move(n)) {}
  explicit FsmEvent(const char* n) : name(n) {}
  bool isNone() const { return name.empty(); }
  bool operator==(const FsmEvent&) const = default;
};

// Where an event goes: "self" (the default), "broadcast" (every running machine), or
// {"object": <owner or chosen object>, "machine": "Name"} (every machine of that object, or the
// one with that name).
struct FsmEventTarget {
  enum class Kind { Self, Object, Broadcast };
  Kind kind = Kind::Self;
  FsmOwnerDefault object;
  FsmString machineName;
};

// A method argument of any kind: a JSON constant (number, string, bool, {"ref"}), a variable of
// any type, or none. Whole numbers are ints, others floats.
struct FsmArgument {
  Value constant;               // an int, float, string or bool constant
  Ref<Object> object;           // an object constant (when hasObject)
  bool hasObject = false;
  FsmVariable* variable = nullptr;
  bool global = false;

  bool isNone() const { return !variable && !hasObject && kindOf(constant) == ValueKind::None; }
  // The argument now: the variable's value, the object or the constant.
  Value value() const;
};

// The machine whose actions are being read; parameter codecs resolve bindings against it and
// record the events actions send (for validation). Set by the loader around each machine.
class FsmBuildScope {
 public:
  explicit FsmBuildScope(StateMachine& machine);
  ~FsmBuildScope();
  FsmBuildScope(const FsmBuildScope&) = delete;
  FsmBuildScope& operator=(const FsmBuildScope&) = delete;
  static StateMachine* current();

 private:
  StateMachine* previous_;
};

// Resolves {"var": ...} / {"global": ...} for a parameter of `type` (any type when nullopt).
Status readFsmBinding(const Json& j, std::optional<FsmVarType> type, FsmVariable*& out, bool& global, FieldContext& ctx);
Json writeFsmBinding(const FsmVariable* variable, bool global);
bool isFsmBinding(const Json& j);
void noteFsmEventSent(const std::string& event, FieldContext& ctx);

template <class T>
struct FieldCodec<FsmParam<T>> {
  static Status read(const Json& j, FsmParam<T>& out, FieldContext& ctx) {
    if (j.is_null()) {
      out.setNone();
      return Status::success();
    }
    if (isFsmBinding(j)) {
      FsmVariable* v = nullptr;
      bool global = false;
      if (auto s = readFsmBinding(j, fsmVarTypeOf<T>(), v, global, ctx); !s) return s;
      out.bind(v, global);
      return Status::success();
    }
    if constexpr (std::is_same_v<T, int>) {
      // Integers only: 1.5 for an int parameter is a mistake in the data.
      if (!j.is_number_integer()) return ctx.error("expected an integer or a variable {\"var\": \"name\"}");
    }
    return FieldCodec<T>::read(j, out.constantSlot(), ctx);
  }
  static Json write(const FsmParam<T>& p) {
    if (p.isBound()) return writeFsmBinding(p.variable(), p.isGlobal());
    if (p.isNone()) return nullptr;
    return FieldCodec<T>::write(p.value());
  }
};

template <>
struct FieldCodec<FsmOwnerDefault> {
  static Status read(const Json& j, FsmOwnerDefault& out, FieldContext& ctx);
  static Json write(const FsmOwnerDefault& o);
};

template <>
struct FieldCodec<FsmEvent> {
  static Status read(const Json& j, FsmEvent& out, FieldContext& ctx);
  static Json write(const FsmEvent& e) { return e.isNone() ? Json(nullptr) : Json(e.name); }
};

template <>
struct FieldCodec<FsmEventTarget> {
  static Status read(const Json& j, FsmEventTarget& out, FieldContext& ctx);
  static Json write(const FsmEventTarget& t);
};

template <>
struct FieldCodec<FsmArgument> {
  static Status read(const Json& j, FsmArgument& out, FieldContext& ctx);
  static Json write(const FsmArgument& a);
};

}  // namespace engine
