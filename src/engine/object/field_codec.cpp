/*
 * Turns JSON into vectors, rectangles and colours, and resolves references between objects. Value
 * readers work on a local copy and assign the field only on success, so a failed read leaves it as
 * it was. References take a second path: they are queued while the tree is being read, and
 * runFixups() must be called once the tree is complete, when the target objects can be found.
 */
#include "engine/object/field_codec.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "engine/object/registry.h"
#include "engine/object/scene_object.h"

namespace engine {

Status FieldContext::runFixups() {
  // Fix-ups may add more (a template inside a template); walk by index.
  for (std::size_t i = 0; i < fixups_.size(); ++i) {
    std::string saved = path_;
    // Restores the path under which the reference was read, so an error names its place in the
    // file and not where the loader stands now.
    path_ = fixups_[i].first;
    Status s = fixups_[i].second(*this);
    path_ = saved;
    if (!s) return s;
  }
  fixups_.clear();
  return Status::success();
}

namespace {

// Takes a list of minimum to count numbers, or an object with one-letter keys taken from keys.
// Slots the JSON leaves out keep what the caller put in out, and an error may come after some
// slots were written, so callers pass a temporary array.
Status readFloats(const Json& j, float* out, int count, int minimum, const char* keys, FieldContext& ctx) {
  if (j.is_array()) {
    if (static_cast<int>(j.size()) < minimum || static_cast<int>(j.size()) > count)
      return ctx.error("expected " + std::to_string(minimum) + " to " + std::to_string(count) + " numbers");
    for (std::size_t i = 0; i < j.size(); ++i) {
      if (!j[i].is_number()) return ctx.error("expected numbers");
      out[i] = j[i].get<float>();
    }
    return Status::success();
  }
  if (j.is_object()) {
    for (int i = 0; i < count; ++i) {
      std::string k(1, keys[i]);
      // A missing key is no error: {"y": 5} changes y alone.
      if (!j.contains(k)) continue;
      if (!j[k].is_number()) return ctx.error("\"" + k + "\" must be a number");
      out[i] = j[k].get<float>();
    }
    return Status::success();
  }
  return ctx.error("expected a list of numbers");
}

}  // namespace

Status FieldCodec<Vec2>::read(const Json& j, Vec2& out, FieldContext& ctx) {
  float v[2] = {out.x, out.y};
  if (auto s = readFloats(j, v, 2, 2, "xy", ctx); !s) return s;
  out = {v[0], v[1]};
  return Status::success();
}

Status FieldCodec<Vec3>::read(const Json& j, Vec3& out, FieldContext& ctx) {
  float v[3] = {out.x, out.y, out.z};
  // Two numbers are enough: [1, 2] read over (0, 0, 7) gives (1, 2, 7).
  if (auto s = readFloats(j, v, 3, 2, "xyz", ctx); !s) return s;
  out = {v[0], v[1], v[2]};
  return Status::success();
}

Status FieldCodec<Rect>::read(const Json& j, Rect& out, FieldContext& ctx) {
  float v[4] = {out.x, out.y, out.width, out.height};
  // Objects are handled here because readFloats() knows only one-letter keys, not "width" and
  // "height".
  if (j.is_object()) {
    for (auto [key, index] : {std::pair{"x", 0}, {"y", 1}, {"width", 2}, {"height", 3}})
      if (j.contains(key) && j[key].is_number()) v[index] = j[key].get<float>();
  } else if (auto s = readFloats(j, v, 4, 4, "xywh", ctx); !s) {
    return s;
  }
  out = {v[0], v[1], v[2], v[3]};
  return Status::success();
}

Status FieldCodec<Color>::read(const Json& j, Color& out, FieldContext& ctx) {
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    // Alpha starts at 255, so the six-digit form is opaque.
    unsigned r = 0, g = 0, b = 0, a = 255;
    // sscanf's %x also takes a sign and blanks ("#-1-1-1" read as channels above 1): only hex digits.
    bool hex = !s.empty() && std::all_of(s.begin() + 1, s.end(), [](unsigned char c) { return std::isxdigit(c); });
    bool ok = false;
    if (hex && s.size() == 7 && s[0] == '#') ok = std::sscanf(s.c_str() + 1, "%02x%02x%02x", &r, &g, &b) == 3;
    else if (hex && s.size() == 9 && s[0] == '#') ok = std::sscanf(s.c_str() + 1, "%02x%02x%02x%02x", &r, &g, &b, &a) == 4;
    if (!ok) return ctx.error("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    // "#FF8000" gives red 1, green 128/255 (about 0.5), blue 0 and alpha 1.
    out = {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    return Status::success();
  }
  // Unlike the other channels, alpha does not keep its old value when left out but becomes 1.
  float v[4] = {out.r, out.g, out.b, 1.0f};
  if (j.is_object()) {
    for (auto [key, index] : {std::pair{"r", 0}, {"g", 1}, {"b", 2}, {"a", 3}})
      if (j.contains(key) && j[key].is_number()) v[index] = j[key].get<float>();
  } else if (auto s = readFloats(j, v, 4, 3, "rgba", ctx); !s) {
    return s;
  }
  out = {v[0], v[1], v[2], v[3]};
  return Status::success();
}

Object* componentForReference(SceneObject* object, const std::string& componentClass,
                              const std::function<bool(Object*)>& accept) {
  if (!object) return nullptr;
  // Without a class name the object itself comes first, so a field that accepts scene objects gets
  // the object and not one of its components.
  if (componentClass.empty() && accept(object)) return object;
  for (auto& c : object->components()) {
    if (!componentClass.empty()) {
      const ClassInfo* info = c->classInfo();
      // Subclasses match too: "Transform" also finds a UIRect. The field's own type is still
      // tested by accept afterwards.
      if (!info || !info->isA(componentClass)) continue;
    }
    if (accept(c.get())) return c.get();
  }
  return nullptr;
}

// The caller must have checked that j has a string "ref". The wanted type serves only to name the
// class in the error message; accept does the matching.
Status resolveReference(const Json& j, FieldContext& ctx, const std::function<bool(Object*)>& accept,
                        std::type_index wanted, Object*& out) {
  std::string path = j["ref"].get<std::string>();
  std::string component = j.contains("component") && j["component"].is_string() ? j["component"].get<std::string>() : "";
  // A context without a resolver reports the reference as unknown, just like a path that leads
  // nowhere.
  SceneObject* object = ctx.resolveObject ? ctx.resolveObject(path) : nullptr;
  if (!object) return ctx.error("unknown reference \"" + path + "\": no such object");
  out = componentForReference(object, component, accept);
  if (!out) {
    const ClassInfo* info = ClassRegistry::get().find(wanted);
    std::string what = component.empty() ? "component of class " + (info ? info->name() : std::string("the field's type"))
                                         : "component \"" + component + "\"";
    return ctx.error("unknown reference \"" + path + "\": the object has no " + what);
  }
  return Status::success();
}

}  // namespace engine
