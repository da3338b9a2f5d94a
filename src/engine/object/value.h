#pragma once
// The argument of a method called by name (button bindings, animation events, state-machine
// calls): nothing, an int, a float, a string, a bool or an object.
#include <string>
#include <variant>

#include "engine/object/object.h"

namespace engine {

using Value = std::variant<std::monostate, int, float, std::string, bool, Ref<Object>>;

enum class ValueKind { None = 0, Int, Float, String, Bool, Object };

inline ValueKind kindOf(const Value& v) { return static_cast<ValueKind>(v.index()); }
const char* valueKindName(ValueKind kind);
std::string valueToString(const Value& v);

}  // namespace engine
