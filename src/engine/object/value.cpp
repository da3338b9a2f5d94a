/*
 * Turns a Value or its kind into text. Both functions switch on ValueKind, which kindOf casts
 * straight from the variant's index, so the enum must keep the order of the variant's types.
 */
#include "engine/object/value.h"

#include <sstream>

namespace engine {

const char* valueKindName(ValueKind kind) {
  switch (kind) {
    case ValueKind::None: return "no argument";
    case ValueKind::Int: return "an int";
    case ValueKind::Float: return "a float";
    case ValueKind::String: return "a string";
    case ValueKind::Bool: return "a bool";
    case ValueKind::Object: return "an object";
  }
  return "?";
}

std::string valueToString(const Value& v) {
  switch (kindOf(v)) {
    case ValueKind::None: return "";
    case ValueKind::Int: return std::to_string(std::get<int>(v));
    case ValueKind::Float: {
      // The stream's default format drops trailing zeros: 0.5 gives "0.5", where std::to_string
      // would give "0.500000".
      std::ostringstream s;
      s << std::get<float>(v);
      return s.str();
    }
    case ValueKind::String: return std::get<std::string>(v);
    case ValueKind::Bool: return std::get<bool>(v) ? "true" : "false";
    case ValueKind::Object: {
      auto& r = std::get<Ref<Object>>(v);
      return r ? r->name() : "null";
    }
  }
  return "";
}

}  // namespace engine
