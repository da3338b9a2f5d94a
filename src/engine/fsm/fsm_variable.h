#pragma once
// State-machine variables: named, typed values that actions read and write through their
// parameters. Every machine has its own set; the global set is shared by all machines and is
// declared by the project (resource "FsmGlobals"). Main thread.
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/platform/math.h"
#include "engine/object/object.h"
#include "engine/object/value.h"
#include "engine/platform/json.h"
#include "engine/platform/result.h"

namespace engine {

// The kinds a variable can have; the order matches FsmValue's alternatives.
enum class FsmVarType { Int, Bool, Float, String, Object, Vector3 };
using FsmValue = std::variant<int, bool, float, std::string, Ref<Object>, Vec3>;

const char* fsmVarTypeName(FsmVarType type);
std::optional<FsmVarType> fsmVarTypeFromName(const std::string& name);

template <class T>
constexpr FsmVarType fsmVarTypeOf() {
  if constexpr (std::is_same_v<T, int>) return FsmVarType::Int;
  else if constexpr (std::is_same_v<T, bool>) return FsmVarType::Bool;
  else if constexpr (std::is_same_v<T, float>) return FsmVarType::Float;
  else if constexpr (std::is_same_v<T, std::string>) return FsmVarType::String;
  else if constexpr (std::is_same_v<T, Ref<Object>>) return FsmVarType::Object;
  else {
    static_assert(std::is_same_v<T, Vec3>, "not a state-machine variable type");
    return FsmVarType::Vector3;
  }
}

class FsmVariable {
 public:
  FsmVariable(std::string name, FsmVarType type);

  const std::string& name() const { return name_; }
  FsmVarType type() const { return static_cast<FsmVarType>(value_.index()); }
  const FsmValue& value() const { return value_; }

  // Typed access; T must be the variable's own type (a programmer error otherwise).
  template <class T>
  const T& get() const {
    checkType(fsmVarTypeOf<T>());
    return std::get<T>(value_);
  }
  template <class T>
  void set(T v) {
    checkType(fsmVarTypeOf<T>());
    std::get<T>(value_) = std::move(v);
  }

  // Converts between the variable and a method argument (calls by name, other machines'
  // variables); false when the kinds do not convert. Vectors have no Value form.
  bool assign(const Value& v);
  Value toValue() const;
  // Reads a value of the variable's type from JSON (declarations); the error names `where`.
  Status assignJson(const Json& j, const std::string& where);
  Json toJson() const;

 private:
  void checkType(FsmVarType wanted) const;
  std::string name_;
  FsmValue value_;
};

// A named set of variables in declaration order. Variables live as long as the set; pointers
// to them stay valid (parameters keep them).
class FsmVariables {
 public:
  // Adds a variable; returns the existing one when the name is taken with the same type, and
  // nullptr when it is taken with another type.
  FsmVariable* add(const std::string& name, FsmVarType type);
  FsmVariable* find(const std::string& name) const;
  // A variable of that name and type, or nullptr.
  FsmVariable* find(const std::string& name, FsmVarType type) const;
  FsmVariable* findInt(const std::string& name) const { return find(name, FsmVarType::Int); }
  const std::vector<std::unique_ptr<FsmVariable>>& all() const { return vars_; }
  std::size_t size() const { return vars_.size(); }

  // Declarations: {"name": {"type": "int", "value": 3}, ...}. Errors name `where` and the key.
  Status declare(const Json& declarations, const std::string& where);

 private:
  std::vector<std::unique_ptr<FsmVariable>> vars_;
};

// The variables shared by every machine.
class FsmGlobals {
 public:
  static FsmVariables& variables();
  static FsmVariable* find(const std::string& name) { return variables().find(name); }
  static FsmVariable* findInt(const std::string& name) { return variables().findInt(name); }
  // Declares the project's globals from the resource "FsmGlobals" (if it exists); the error
  // names the file. Declaring again keeps the variables and their values.
  static Status loadProjectGlobals();
};

}  // namespace engine
