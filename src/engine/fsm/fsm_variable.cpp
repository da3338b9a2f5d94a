/*
 * Stores the typed variables of state machines and the project-wide globals, and converts their
 * values to and from JSON and the engine's Value. A variable begins with the default of its type,
 * declare() may give it an initial value, and later writes convert to that type or fail.
 * FsmVariables owns its variables and finds them by name. Globals are one such list shared by the
 * whole process, filled from a project file without disturbing those that exist.
 */
#include "engine/fsm/fsm_variable.h"

#include "engine/object/field_codec.h"
#include "engine/object/registry.h"
#include "engine/platform/assert.h"
#include "engine/scene/resources.h"

namespace engine {

namespace {
// Indexed by the numeric value of FsmVarType, so the order must follow the enum. A new type also
// needs the loop bound in fsmVarTypeFromName raised.
constexpr const char* kTypeNames[] = {"int", "bool", "float", "string", "object", "vector3"};

// The type of each returned value selects the alternative held by FsmValue, which is why the float
// case says 0.0f and the string case builds a std::string.
FsmValue defaultValue(FsmVarType type) {
  switch (type) {
    case FsmVarType::Int: return 0;
    case FsmVarType::Bool: return false;
    case FsmVarType::Float: return 0.0f;
    case FsmVarType::String: return std::string();
    case FsmVarType::Object: return Ref<Object>();
    case FsmVarType::Vector3: return Vec3();
  }
  return 0;
}
}  // namespace

const char* fsmVarTypeName(FsmVarType type) { return kTypeNames[static_cast<int>(type)]; }

// Matches the exact spelling: "int" is found, "Int" gives nullopt.
std::optional<FsmVarType> fsmVarTypeFromName(const std::string& name) {
  for (int i = 0; i < 6; ++i)
    if (name == kTypeNames[i]) return static_cast<FsmVarType>(i);
  return std::nullopt;
}

// The type enters only through defaultValue(), so a default of the wrong alternative would give
// the variable the wrong type.
FsmVariable::FsmVariable(std::string name, FsmVarType type) : name_(std::move(name)), value_(defaultValue(type)) {}

// Strict, unlike assign(): asking for an int variable as a float trips the assertion instead of
// converting.
void FsmVariable::checkType(FsmVarType wanted) const {
  OT_ASSERT(type() == wanted, "variable \"" + name_ + "\" is " + fsmVarTypeName(type()) + ", not " +
                                  fsmVarTypeName(wanted));
}

// Converts `v` to the variable's own type. On false the old value is untouched, because value_ is
// written only after the conversion has succeeded.
bool FsmVariable::assign(const Value& v) {
  // Has to leave before the table lookup: vector3 is the sixth type, and `kinds` has five entries.
  if (type() == FsmVarType::Vector3) return false;
  // Value's alternatives are none, int, float, string, bool, object.
  static constexpr ValueKind kinds[] = {ValueKind::Int, ValueKind::Bool, ValueKind::Float, ValueKind::String,
                                        ValueKind::Object};
  Value converted;
  // `kinds` translates between two enums of different order: for a Bool variable, index 1 gives
  // ValueKind::Bool. An empty value is refused here, so it cannot reset a variable.
  if (kindOf(v) == ValueKind::None || !convertValue(v, kinds[static_cast<int>(type())], converted)) return false;
  switch (type()) {
    case FsmVarType::Int: value_ = std::get<int>(converted); break;
    case FsmVarType::Bool: value_ = std::get<bool>(converted); break;
    case FsmVarType::Float: value_ = std::get<float>(converted); break;
    case FsmVarType::String: value_ = std::get<std::string>(converted); break;
    case FsmVarType::Object: value_ = std::get<Ref<Object>>(converted); break;
    case FsmVarType::Vector3: return false;
  }
  return true;
}

// A vector3 comes out as an empty Value, which has no alternative for it; toJson() does write it.
Value FsmVariable::toValue() const {
  switch (type()) {
    case FsmVarType::Int: return std::get<int>(value_);
    case FsmVarType::Bool: return std::get<bool>(value_);
    case FsmVarType::Float: return std::get<float>(value_);
    case FsmVarType::String: return std::get<std::string>(value_);
    case FsmVarType::Object: return std::get<Ref<Object>>(value_);
    case FsmVarType::Vector3: return {};
  }
  return {};
}

// Sets the initial value of a declaration, with `where` as the path for messages. Apart from the
// int and object cases, the codecs read straight into the alternative value_ holds, which std::get
// can reach because the switch has just established the type.
Status FsmVariable::assignJson(const Json& j, const std::string& where) {
  FieldContext ctx(where, "");
  switch (type()) {
    case FsmVarType::Int: {
      // 1.5 is refused rather than cut to 1. The number then goes through a local, so a failed
      // read does not alter value_.
      if (!j.is_number_integer()) return Error{where + ": expected an integer"};
      int v = 0;
      if (auto st = readWholeNumber(j, v, ctx); !st) return st;
      value_ = v;
      return Status::success();
    }
    case FsmVarType::Bool: return FieldCodec<bool>::read(j, std::get<bool>(value_), ctx);
    case FsmVarType::Float: return FieldCodec<float>::read(j, std::get<float>(value_), ctx);
    case FsmVarType::String: return FieldCodec<std::string>::read(j, std::get<std::string>(value_), ctx);
    case FsmVarType::Vector3: return FieldCodec<Vec3>::read(j, std::get<Vec3>(value_), ctx);
    case FsmVarType::Object:
      // Objects of a scene are not known when variables are declared; they start as none.
      if (!j.is_null()) return Error{where + ": an object variable starts as null"};
      return Status::success();
  }
  return Status::success();
}

Json FsmVariable::toJson() const {
  switch (type()) {
    case FsmVarType::Int: return std::get<int>(value_);
    case FsmVarType::Bool: return std::get<bool>(value_);
    case FsmVarType::Float: return std::get<float>(value_);
    case FsmVarType::String: return std::get<std::string>(value_);
    case FsmVarType::Object: {
      // Objects are written by name, null when unset. assignJson takes only null for this type, so
      // a set object does not read back.
      auto& r = std::get<Ref<Object>>(value_);
      return r ? Json(r->name()) : Json(nullptr);
    }
    case FsmVarType::Vector3: return FieldCodec<Vec3>::write(std::get<Vec3>(value_));
  }
  return nullptr;
}

// Adding a name again with the same type returns the existing variable with its value kept; with
// another type it returns nullptr, which declare() turns into an error.
FsmVariable* FsmVariables::add(const std::string& name, FsmVarType type) {
  if (FsmVariable* existing = find(name)) return existing->type() == type ? existing : nullptr;
  // Held by unique_ptr so that a growing list does not move the variables: parameters keep raw
  // pointers to them.
  vars_.push_back(std::make_unique<FsmVariable>(name, type));
  return vars_.back().get();
}

FsmVariable* FsmVariables::find(const std::string& name) const {
  for (auto& v : vars_)
    if (v->name() == name) return v.get();
  return nullptr;
}

// nullptr means either that the name is missing or that its type differs.
FsmVariable* FsmVariables::find(const std::string& name, FsmVarType type) const {
  FsmVariable* v = find(name);
  return v && v->type() == type ? v : nullptr;
}

// For {"count": {"type": "int", "value": 0}} it adds an int named count and assigns 0, with errors
// placed at `where`/count or `where`/count/value. Declarations before a faulty one stay in the
// list.
Status FsmVariables::declare(const Json& declarations, const std::string& where) {
  if (!declarations.is_object()) return Error{where + ": expected an object of variable declarations"};
  for (auto it = declarations.begin(); it != declarations.end(); ++it) {
    std::string at = where + "/" + it.key();
    const Json& d = it.value();
    if (it.key().empty()) return Error{at + ": a variable needs a name"};
    if (!d.is_object() || !d.contains("type") || !d["type"].is_string())
      return Error{at + ": a variable needs a \"type\" (int, bool, float, string, object, vector3)"};
    for (auto k = d.begin(); k != d.end(); ++k)
      if (k.key() != "type" && k.key() != "value") return Error{at + ": unknown key \"" + k.key() + "\""};
    auto type = fsmVarTypeFromName(d["type"].get<std::string>());
    if (!type) return Error{at + "/type: unknown variable type \"" + d["type"].get<std::string>() + "\""};
    FsmVariable* v = add(it.key(), *type);
    if (!v) return Error{at + ": variable \"" + it.key() + "\" is already declared with another type"};
    // Without "value" a new variable keeps its type's default, and one that existed already keeps
    // what it holds.
    if (d.contains("value"))
      if (auto s = v->assignJson(d["value"], at + "/value"); !s) return s;
  }
  return Status::success();
}

// Created on first use and kept until the program ends, so globals outlive scenes.
FsmVariables& FsmGlobals::variables() {
  static FsmVariables globals;
  return globals;
}

Status FsmGlobals::loadProjectGlobals() {
  auto file = Resources::resolve("FsmGlobals", {".json"});
  // A project without the file simply has no globals to declare; that is not an error.
  if (!file) return Status::success();
  auto json = loadJsonFile(*file);
  if (!json) return Error{json.error()};
  // Values of globals already declared survive (they mirror game state across scenes).
  FsmVariables fresh;
  // Parsing into a separate list means a malformed file leaves the real globals unchanged.
  if (auto s = fresh.declare(json.value(), *file + ": at "); !s) return s;
  // If count already holds 7 and the file says 0, it stays 7; if the file declares it as a float,
  // loading fails. Only names not yet known are added, with a copy of the declared value.
  for (auto& v : fresh.all()) {
    if (FsmVariable* existing = variables().find(v->name())) {
      if (existing->type() != v->type())
        return Error{*file + ": global \"" + v->name() + "\" already exists with another type"};
      continue;
    }
    *variables().add(v->name(), v->type()) = *v;
  }
  return Status::success();
}

}  // namespace engine
