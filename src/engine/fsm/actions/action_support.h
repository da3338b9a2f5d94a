#pragma once
// Helpers the generic actions share: reaching a component's serialised field by name (so the
// display actions work with any renderer or text class that declares "sprite", "color" or
// "text"), comparison operators and easing names.
#include <optional>
#include <string>

#include "engine/object/component.h"
#include "engine/object/field_codec.h"
#include "engine/platform/json.h"
#include "engine/tween/easing.h"

namespace engine {

class SceneObject;

// The first component of `object` whose class declares `field` (and is `className` or derives
// from it, when className is not empty).
Component* componentWithField(const SceneObject* object, const std::string& field, const std::string& className);
// Sets a field from JSON through its codec; the error says why it was refused.
Status writeFieldJson(Component& component, const std::string& field, const Json& value);
std::optional<Json> readFieldJson(const Component& component, const std::string& field);

enum class FsmCompareOp { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

template <class T>
bool fsmCompare(const T& a, FsmCompareOp op, const T& b) {
  switch (op) {
    case FsmCompareOp::Equal: return a == b;
    case FsmCompareOp::NotEqual: return !(a == b);
    default: break;
  }
  if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
    switch (op) {
      case FsmCompareOp::Less: return a < b;
      case FsmCompareOp::LessOrEqual: return a <= b;
      case FsmCompareOp::Greater: return a > b;
      case FsmCompareOp::GreaterOrEqual: return a >= b;
      default: break;
    }
  }
  return false;
}

template <>
struct FieldCodec<FsmCompareOp> {
  // "==", "!=", "<", "<=", ">", ">=".
  static Status read(const Json& j, FsmCompareOp& out, FieldContext& ctx);
  static Json write(const FsmCompareOp& op);
};

// Easing curves by name: "linear", "outBack", "outQuart", ... (see engine/tween/easing.h).
template <>
struct FieldCodec<Ease> {
  static Status read(const Json& j, Ease& out, FieldContext& ctx);
  static Json write(const Ease& e);
};

}  // namespace engine
