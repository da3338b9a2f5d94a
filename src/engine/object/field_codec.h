#pragma once
// How serialised fields are read from JSON and written back. FieldCodec<T> is specialised for
// every field type; layers add their own (sprites, clips, ...) next to their types, and resource
// fields (std::shared_ptr<T>) are read by the scene layer's resource loader
// (engine/scene/resource_field.h). References to other objects of the same scene or template are
// resolved after the whole tree exists.
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/platform/math.h"
#include "engine/object/object.h"
#include "engine/platform/json.h"
#include "engine/platform/result.h"

namespace engine {

class SceneObject;
class Component;

// Where a field is being read (for error messages) and how references are resolved.
class FieldContext {
 public:
  FieldContext(std::string file, std::string jsonPath) : file_(std::move(file)), path_(std::move(jsonPath)) {}

  const std::string& file() const { return file_; }
  const std::string& jsonPath() const { return path_; }
  // "file: at /json/path" for messages.
  std::string where() const { return file_ + ": at " + (path_.empty() ? "/" : path_); }
  Error error(const std::string& reason) const { return Error{where() + ": " + reason}; }

  // Enters a JSON key or index for the messages of what is read inside.
  struct Scope {
    FieldContext& ctx;
    std::string saved;
    Scope(FieldContext& c, const std::string& key) : ctx(c), saved(c.path_) { c.path_ += "/" + key; }
    ~Scope() { ctx.path_ = saved; }
  };

  // A reference fix-up: called once the tree is complete, with the resolver below.
  using Fixup = std::function<Status(FieldContext&)>;
  void defer(Fixup fixup) { fixups_.push_back({path_, std::move(fixup)}); }
  // Runs every deferred fix-up; the first error is returned.
  Status runFixups();

  // Finds the object a reference path names (set by the loader); nullptr when missing.
  std::function<SceneObject*(const std::string& path)> resolveObject;

 private:
  std::string file_;
  std::string path_;
  std::vector<std::pair<std::string, Fixup>> fixups_;
};

template <class T, class Enable = void>
struct FieldCodec;

// Reads a whole number that T can hold. A number out of T's range or with a fraction is
// refused: converting it would silently store another value (a layer of 1e10 becomes some
// unrelated int), and these files are authored, so the author should hear about it.
template <class T>
Status readWholeNumber(const Json& j, T& out, FieldContext& ctx, const char* expected = "an integer") {
  using Limits = std::numeric_limits<T>;
  auto refuse = [&] {
    return ctx.error(std::string("expected ") + expected + " from " + std::to_string(Limits::lowest()) + " to " +
                     std::to_string(Limits::max()));
  };
  if (j.is_number_unsigned()) {
    auto v = j.get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(Limits::max())) return refuse();
    out = static_cast<T>(v);
  } else if (j.is_number_integer()) {
    auto v = j.get<std::int64_t>();
    if constexpr (std::is_unsigned_v<T>) {
      if (v < 0 || static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(Limits::max())) return refuse();
    } else if (v < static_cast<std::int64_t>(Limits::lowest()) || v > static_cast<std::int64_t>(Limits::max())) {
      return refuse();
    }
    out = static_cast<T>(v);
  } else if (j.is_number_float()) {
    double v = j.get<double>();
    // Bounds as doubles: 2^63 is the first value an int64 cannot hold.
    if (!(v == std::floor(v)) || v < static_cast<double>(Limits::lowest()) || v >= std::ldexp(1.0, Limits::digits))
      return refuse();
    out = static_cast<T>(v);
  } else {
    return ctx.error(std::string("expected ") + expected);
  }
  return Status::success();
}

// Numbers (and enums, written as their integer value).
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
  static Status read(const Json& j, T& out, FieldContext& ctx) {
    if (!j.is_number()) return ctx.error("expected a number");
    if constexpr (std::is_integral_v<T>) {
      return readWholeNumber(j, out, ctx, "a whole number");
    } else {
      double v = j.get<double>();
      // A double beyond the float's range would turn into infinity.
      if (std::isfinite(v) && std::fabs(v) > static_cast<double>(std::numeric_limits<T>::max()))
        return ctx.error("number out of range");
      out = static_cast<T>(v);
      return Status::success();
    }
  }
  static Json write(const T& v) { return v; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
  static Status read(const Json& j, T& out, FieldContext& ctx) {
    if (!j.is_number_integer()) return ctx.error("expected an integer (enumeration value)");
    int v = 0;
    if (auto s = readWholeNumber(j, v, ctx, "an integer (enumeration value)"); !s) return s;
    out = static_cast<T>(v);
    return Status::success();
  }
  static Json write(const T& v) { return static_cast<int>(v); }
};

template <>
struct FieldCodec<bool> {
  static Status read(const Json& j, bool& out, FieldContext& ctx) {
    if (!j.is_boolean()) return ctx.error("expected true or false");
    out = j.get<bool>();
    return Status::success();
  }
  static Json write(const bool& v) { return v; }
};

template <>
struct FieldCodec<std::string> {
  static Status read(const Json& j, std::string& out, FieldContext& ctx) {
    if (!j.is_string()) return ctx.error("expected a string");
    out = j.get<std::string>();
    return Status::success();
  }
  static Json write(const std::string& v) { return v; }
};

// [x, y] or {"x": .., "y": ..}.
template <>
struct FieldCodec<Vec2> {
  static Status read(const Json& j, Vec2& out, FieldContext& ctx);
  static Json write(const Vec2& v) { return Json::array({v.x, v.y}); }
};

template <>
struct FieldCodec<Vec3> {
  static Status read(const Json& j, Vec3& out, FieldContext& ctx);
  static Json write(const Vec3& v) { return Json::array({v.x, v.y, v.z}); }
};

// [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
template <>
struct FieldCodec<Color> {
  static Status read(const Json& j, Color& out, FieldContext& ctx);
  static Json write(const Color& v) { return Json::array({v.r, v.g, v.b, v.a}); }
};

template <>
struct FieldCodec<Rect> {
  static Status read(const Json& j, Rect& out, FieldContext& ctx);
  static Json write(const Rect& v) { return Json::array({v.x, v.y, v.width, v.height}); }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static Status read(const Json& j, std::vector<T>& out, FieldContext& ctx) {
    if (!j.is_array()) return ctx.error("expected a list");
    out.clear();
    out.resize(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
      FieldContext::Scope scope(ctx, std::to_string(i));
      if constexpr (std::is_same_v<T, bool>) {
        bool b = false;
        if (auto s = FieldCodec<bool>::read(j[i], b, ctx); !s) return s;
        out[i] = b;
      } else {
        if (auto s = FieldCodec<T>::read(j[i], out[i], ctx); !s) return s;
      }
    }
    return Status::success();
  }
  static Json write(const std::vector<T>& v) {
    Json a = Json::array();
    for (const auto& e : v) a.push_back(FieldCodec<T>::write(e));
    return a;
  }
};

template <class T>
struct FieldCodec<std::map<std::string, T>> {
  static Status read(const Json& j, std::map<std::string, T>& out, FieldContext& ctx) {
    if (!j.is_object()) return ctx.error("expected an object (a map)");
    out.clear();
    for (auto it = j.begin(); it != j.end(); ++it) {
      FieldContext::Scope scope(ctx, it.key());
      if (auto s = FieldCodec<T>::read(it.value(), out[it.key()], ctx); !s) return s;
    }
    return Status::success();
  }
  static Json write(const std::map<std::string, T>& v) {
    Json o = Json::object();
    for (const auto& [k, e] : v) o[k] = FieldCodec<T>::write(e);
    return o;
  }
};

// Resolves {"ref": "Path", "component": "Class"} to an object of type T (defined in
// field_codec.cpp for SceneObject and Component, used by the Ref codec below).
Status resolveReference(const Json& j, FieldContext& ctx, const std::function<bool(Object*)>& accept,
                        std::type_index wanted, Object*& out);
Object* componentForReference(SceneObject* object, const std::string& componentClass,
                              const std::function<bool(Object*)>& accept);

// {"ref": "Path/To/Child"} or {"ref": "Path", "component": "Image"}; null for none. Resolved after
// the whole tree exists; a path or component that is not there is a load error.
template <class T>
struct FieldCodec<Ref<T>> {
  static Status read(const Json& j, Ref<T>& out, FieldContext& ctx) {
    if (j.is_null()) {
      out = nullptr;
      return Status::success();
    }
    if (!j.is_object() || !j.contains("ref") || !j["ref"].is_string())
      return ctx.error("expected a reference {\"ref\": \"Path\"}");
    Ref<T>* target = &out;
    Json copy = j;
    ctx.defer([target, copy](FieldContext& c) -> Status {
      Object* found = nullptr;
      auto accept = [](Object* o) { return dynamic_cast<T*>(o) != nullptr; };
      if (auto s = resolveReference(copy, c, accept, typeid(T), found); !s) return s;
      *target = Ref<T>(dynamic_cast<T*>(found));
      return Status::success();
    });
    return Status::success();
  }
  static Json write(const Ref<T>& r) { return r ? Json{{"ref", r->name()}} : Json(nullptr); }
};

}  // namespace engine
