/*
 * Turns the engine configuration resource into an OTEngineConfig. Load() finds the text, parses it
 * as JSON and passes it to FromJson(), which maps the fields and checks the adaptation mode.
 * Failures come back as error results.
 */
#include "core/director/ot_engine_config.h"

#include "data/json_mapper.h"
#include "engine/scene/resources.h"

// The reference resolution is written as [width, height] (as vectors are in scenes) or as
// {"x": width, "y": height}.
template <>
void json_mapper::read<engine::Vec2>(const engine::Json& j, engine::Vec2& out, const std::string& place) {
  if (j.is_array()) {
    if (j.size() != 2) throw MappingError{place, "expected two numbers [width, height]"};
    read(j[0], out.x, child(place, std::size_t{0}));
    read(j[1], out.y, child(place, std::size_t{1}));
  } else if (j.is_object()) {
    // A key that is left out keeps the value already in out, so {"x": 1920} changes the width
    // alone.
    if (auto it = j.find("x"); it != j.end()) read(*it, out.x, child(place, "x"));
    if (auto it = j.find("y"); it != j.end()) read(*it, out.y, child(place, "y"));
  } else {
    fail(place, "[width, height]", j);
  }
}

constexpr auto OTEngineConfig::Fields() {
  using T = OTEngineConfig;
  // The strings are the JSON keys. The return type is deduced, so this definition has to stand
  // before the code that uses it.
  return std::make_tuple(OTFieldOf("m_ReferenceResolution", &T::m_ReferenceResolution),
                         OTFieldOf("m_ScreenAdaptationEnum", &T::m_ScreenAdaptationEnum),
                         OTFieldOf("m_EngineEventSystem", &T::m_EngineEventSystem),
                         OTFieldOf("m_CameraFar", &T::m_CameraFar), OTFieldOf("m_AssemblyName", &T::m_AssemblyName),
                         OTFieldOf("m_LaunchClassName", &T::m_LaunchClassName));
}

engine::Result<OTEngineConfig> OTEngineConfig::FromJson(const engine::Json& json, std::string_view source) {
  auto record = JsonMapper::FromJson<OTEngineConfig>(json, source);
  if (!record) return record;
  // An enum can hold numbers besides its named values, so the range is checked by hand: 0 and 1
  // pass, 2 gives an error.
  int mode = static_cast<int>(record.value().m_ScreenAdaptationEnum);
  if (mode != 0 && mode != 1)
    return engine::Error{std::string(source) + ": m_ScreenAdaptationEnum: expected 0 (FixHeight) or 1 (FixWidth), got " +
                         std::to_string(mode)};
  return record;
}

engine::Result<OTEngineConfig> OTEngineConfig::Load(const std::string& name, bool& missing) {
  auto text = engine::Resources::loadText(name);
  // Written before the first return, so the caller can rely on it. It stays false when the
  // resource exists but parsing or mapping fails.
  missing = !text.has_value();
  if (missing) return engine::Error{name + ": no such resource"};
  const std::string source = engine::Resources::resolve(name, {".json", ""}).value_or(name);
  auto json = engine::parseJson(*text, source);
  if (!json) return engine::Error{json.error()};
  return FromJson(json.value(), source);
}
