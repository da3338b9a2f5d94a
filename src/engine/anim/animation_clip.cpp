/*
 * Turns clip JSON into an AnimationClip and samples its curves. loadFile reads the text and hands
 * it to parse, which builds the clip through readCurve, readKeyValue and readEvent. One
 * FieldContext travels along, and nested scopes extend its path so that an error names the exact
 * element. The first error ends the parse, so a caller gets a complete clip or none. A parsed
 * curve has at least one key and its keys are in time order, which sample relies on.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>
#include <filesystem>

#include "engine/object/field_codec.h"
#include "engine/platform/math.h"

namespace engine {
namespace {

struct PropertyName {
  const char* name;
  CurveProperty property;
};
// Read in both directions: readCurve looks up the name, curvePropertyName the enum value. A
// property without a row here is rejected in files and named "?".
constexpr PropertyName kProperties[] = {
    {"position", CurveProperty::Position}, {"scale", CurveProperty::Scale},   {"rotation", CurveProperty::Rotation},
    {"color", CurveProperty::Color},       {"active", CurveProperty::Active}, {"sprite", CurveProperty::Sprite}};

// One key's value, checked against what the property takes; `components` is fixed by the
// first key of the curve.
Status readKeyValue(const Json& v, AnimationCurve& curve, Keyframe& key, FieldContext& ctx) {
  switch (curve.property) {
    case CurveProperty::Position:
    case CurveProperty::Scale: {
      if (!v.is_array() || v.size() < 2 || v.size() > 3) return ctx.error("expected [x, y] or [x, y, z]");
      int n = static_cast<int>(v.size());
      // readCurve appends a key only after this function succeeds, so an empty list means this is
      // the first key, and its size binds the rest.
      if (curve.keys.empty()) curve.components = n;
      else if (n != curve.components) return ctx.error("every key of a curve needs the same number of values");
      for (int i = 0; i < n; ++i) {
        if (!v[static_cast<std::size_t>(i)].is_number()) return ctx.error("expected numbers");
        // With two numbers value[2] stays 0. The count in components tells applyKey to keep the
        // object's own z rather than write that 0.
        key.value[static_cast<std::size_t>(i)] = v[static_cast<std::size_t>(i)].get<float>();
      }
      return Status::success();
    }
    case CurveProperty::Rotation:
      if (!v.is_number()) return ctx.error("expected a number of degrees");
      key.value[0] = v.get<float>();
      return Status::success();
    case CurveProperty::Color: {
      Color c;
      if (auto s = FieldCodec<Color>::read(v, c, ctx); !s) return s;
      key.value = {c.r, c.g, c.b, c.a};
      curve.components = 4;
      return Status::success();
    }
    case CurveProperty::Active:
      if (!v.is_boolean()) return ctx.error("expected true or false");
      // Stored as a number so that it fits the shared value array; applyKey turns it back into a
      // bool by comparing with 0.5.
      key.value[0] = v.get<bool>() ? 1.0f : 0.0f;
      return Status::success();
    case CurveProperty::Sprite:
      if (!v.is_string()) return ctx.error("expected a sprite resource path");
      key.text = v.get<std::string>();
      return Status::success();
  }
  return Status::success();
}

Status readCurve(const Json& j, AnimationCurve& curve, FieldContext& ctx) {
  if (!j.is_object()) return ctx.error("expected a curve object");
  if (!j.contains("property") || !j["property"].is_string()) return ctx.error("a curve needs a \"property\"");
  std::string prop = j["property"].get<std::string>();
  auto it = std::find_if(std::begin(kProperties), std::end(kProperties), [&](auto& p) { return prop == p.name; });
  if (it == std::end(kProperties)) return ctx.error("unknown property \"" + prop + "\"");
  curve.property = it->property;
  if (j.contains("path")) {
    if (!j["path"].is_string()) return ctx.error("\"path\" must be a string");
    curve.path = j["path"].get<std::string>();
  }
  // An empty key list is an error, which is why parse can take keys.back() of each curve without
  // checking.
  if (!j.contains("keys") || !j["keys"].is_array() || j["keys"].empty()) return ctx.error("a curve needs \"keys\"");
  FieldContext::Scope keysScope(ctx, "keys");
  for (std::size_t i = 0; i < j["keys"].size(); ++i) {
    FieldContext::Scope scope(ctx, std::to_string(i));
    const Json& k = j["keys"][i];
    if (!k.is_object() || !k.contains("time") || !k["time"].is_number() || !k.contains("value"))
      return ctx.error("expected {\"time\": seconds, \"value\": ...}");
    Keyframe key;
    key.time = k["time"].get<float>();
    if (key.time < 0) return ctx.error("negative time");
    // Equal times are accepted and make a jump: with keys at 0, 1, 1 and 2, values approach the
    // first key at 1, and time 1 itself yields the second.
    if (!curve.keys.empty() && key.time < curve.keys.back().time) return ctx.error("keys must be in time order");
    if (auto s = readKeyValue(k["value"], curve, key, ctx); !s) return s;
    curve.keys.push_back(std::move(key));
  }
  return Status::success();
}

Status readEvent(const Json& j, AnimationEvent& event, FieldContext& ctx) {
  if (!j.is_object() || !j.contains("time") || !j["time"].is_number() || !j.contains("method") ||
      !j["method"].is_string())
    return ctx.error("expected {\"time\": seconds, \"method\": \"Name\"}");
  event.time = j["time"].get<float>();
  if (event.time < 0) return ctx.error("negative time");
  event.method = j["method"].get<std::string>();
  if (j.contains("argument")) {
    const Json& a = j["argument"];
    // Whole numbers are tested before is_number, which accepts them as well; in the other order 3
    // would reach the method as a float. A missing or null argument leaves the event's default
    // Value.
    if (a.is_boolean()) event.argument = a.get<bool>();
    else if (a.is_number_integer()) {
      FieldContext::Scope s(ctx, "argument");
      int v = 0;
      if (auto st = readWholeNumber(a, v, ctx); !st) return st;
      event.argument = v;
    }
    else if (a.is_number()) event.argument = a.get<float>();
    else if (a.is_string()) event.argument = a.get<std::string>();
    else if (!a.is_null()) return ctx.error("an event argument is a bool, number or string");
  }
  return Status::success();
}

}  // namespace

const char* curvePropertyName(CurveProperty property) {
  for (const auto& p : kProperties)
    if (p.property == property) return p.name;
  return "?";
}

// Works for any number of keys: none gives a default Keyframe, one gives that key at every time.
// Clamping to the end keys means that a curve is never extrapolated.
Keyframe AnimationCurve::sample(float time) const {
  if (keys.empty()) return {};
  if (time <= keys.front().time) return keys.front();
  if (time >= keys.back().time) return keys.back();
  // The end checks leave a time strictly between the first and last key, so the first key later
  // than it exists and has a predecessor. That predecessor is the last key passed.
  auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  // On/off values and sprite paths have no in-between, so the passed key holds until the next one
  // is reached.
  if (stepped()) return a;
  float span = b.time - a.time;
  // The fraction of the way from a to b. With keys at 1 and 3 holding 10 and 20, time 1.5 gives
  // 0.5 / 2 = 0.25 and so the value 12.5.
  float k = span > 0 ? (time - a.time) / span : 1;
  Keyframe out = a;
  out.time = time;
  // All four slots are mixed whatever the component count; slots the curve doesn't use are 0 in
  // both keys and stay 0.
  for (std::size_t i = 0; i < 4; ++i) out.value[i] = a.value[i] + (b.value[i] - a.value[i]) * k;
  return out;
}

Result<std::shared_ptr<AnimationClip>> AnimationClip::parse(const std::string& text, const std::string& file,
                                                            const std::string& defaultName) {
  auto json = parseJson(text, file);
  if (!json) return Error{json.error()};
  FieldContext ctx(file, "");
  const Json& j = *json;
  if (!j.is_object()) return ctx.error("a clip is a JSON object");
  auto clip = std::make_shared<AnimationClip>();
  clip->file_ = file;
  // A name that isn't a string falls back to the default without an error, unlike a "loop" or
  // "length" of the wrong type.
  clip->name_ = j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>() : defaultName;
  if (j.contains("loop")) {
    FieldContext::Scope scope(ctx, "loop");
    if (auto s = FieldCodec<bool>::read(j["loop"], clip->loop_, ctx); !s) return Error{s.error()};
  }
  // Collects the latest key or event time over the whole clip, which becomes the length if the
  // file gives none.
  float lastTime = 0;
  if (j.contains("curves")) {
    FieldContext::Scope scope(ctx, "curves");
    if (!j["curves"].is_array()) return ctx.error("expected a list of curves");
    for (std::size_t i = 0; i < j["curves"].size(); ++i) {
      FieldContext::Scope item(ctx, std::to_string(i));
      AnimationCurve curve;
      if (auto s = readCurve(j["curves"][i], curve, ctx); !s) return Error{s.error()};
      lastTime = std::max(lastTime, curve.keys.back().time);
      clip->curves_.push_back(std::move(curve));
    }
  }
  if (j.contains("events")) {
    FieldContext::Scope scope(ctx, "events");
    if (!j["events"].is_array()) return ctx.error("expected a list of events");
    for (std::size_t i = 0; i < j["events"].size(); ++i) {
      FieldContext::Scope item(ctx, std::to_string(i));
      AnimationEvent event;
      if (auto s = readEvent(j["events"][i], event, ctx); !s) return Error{s.error()};
      lastTime = std::max(lastTime, event.time);
      clip->events_.push_back(std::move(event));
    }
    // fireEvents stops at the first event past its range, so the list must be in time order. The
    // stable sort keeps events with equal times in file order.
    std::stable_sort(clip->events_.begin(), clip->events_.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  }
  clip->length_ = lastTime;
  if (j.contains("length")) {
    FieldContext::Scope scope(ctx, "length");
    if (!j["length"].is_number() || j["length"].get<float>() < 0) return ctx.error("expected seconds (0 or more)");
    // A given length replaces the derived one. With the last key at 1 and a length of 1.5, a
    // looping clip holds its last values for half a second before it starts again.
    clip->length_ = j["length"].get<float>();
  }
  return clip;
}

Result<std::shared_ptr<AnimationClip>> AnimationClip::loadFile(const std::string& file) {
  auto text = readTextFile(file);
  if (!text) return Error{text.error()};
  // The stem drops folder and extension: "clips/DoorOpen.json" gives the default name "DoorOpen".
  return parse(text.value(), file, std::filesystem::path(file).stem().string());
}

}  // namespace engine
