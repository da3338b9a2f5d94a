/*
 * Reads the project settings from JSON over built-in defaults and holds the record that is
 * currently in force. load() finds the file and passes it to fromJson(), which checks each field
 * it knows and keeps the whole JSON in raw. Neither changes the current record; that takes a
 * separate call to setCurrent().
 */
#include "engine/scene/project_settings.h"

#include <algorithm>

#include "engine/scene/resources.h"

namespace engine {

namespace {
ProjectSettings& currentSettings() {
  static ProjectSettings s;
  return s;
}

// An absent key succeeds and leaves out untouched, which is how the defaults survive a partial
// record.
Status readString(const Json& j, const char* key, std::string& out, const std::string& file) {
  if (!j.contains(key)) return Status::success();
  if (!j[key].is_string()) return Error{file + ": at /" + key + ": expected a string"};
  out = j[key].get<std::string>();
  return Status::success();
}
}  // namespace

int ProjectSettings::sortingLayerIndex(const std::string& name) const {
  auto it = std::find(sortingLayers.begin(), sortingLayers.end(), name);
  return it == sortingLayers.end() ? -1 : static_cast<int>(it - sortingLayers.begin());
}

Result<ProjectSettings> ProjectSettings::load() {
  auto file = Resources::resolve("ProjectSettings", {".json"});
  if (!file) return ProjectSettings{};
  auto json = loadJsonFile(*file);
  if (!json) return Error{json.error()};
  return fromJson(json.value(), *file);
}

Result<ProjectSettings> ProjectSettings::fromJson(const Json& j, const std::string& file) {
  ProjectSettings s;
  if (!j.is_object()) return Error{file + ": at /: expected an object"};
  for (auto [key, field] : {std::pair{"applicationIdentifier", &s.applicationIdentifier},
                            {"productName", &s.productName}, {"version", &s.version}, {"firstScene", &s.firstScene}}) {
    if (auto st = readString(j, key, *field, file); !st) return Error{st.error()};
  }
  if (j.contains("sortingLayers")) {
    const Json& layers = j["sortingLayers"];
    if (!layers.is_array()) return Error{file + ": at /sortingLayers: expected a list of names"};
    // "Default" keeps index 0 wherever the list puts it: ["Back", "Default", "Front"] becomes
    // Default 0, Back 1, Front 2.
    s.sortingLayers = {"Default"};
    for (std::size_t i = 0; i < layers.size(); ++i) {
      if (!layers[i].is_string())
        return Error{file + ": at /sortingLayers/" + std::to_string(i) + ": expected a layer name"};
      std::string name = layers[i].get<std::string>();
      if (name != "Default") s.sortingLayers.push_back(name);
    }
  }
  s.raw = j;
  return s;
}

const ProjectSettings& ProjectSettings::current() { return currentSettings(); }
// Assigns into the same static object, so references from current() stay valid but show the new
// values.
void ProjectSettings::setCurrent(ProjectSettings settings) { currentSettings() = std::move(settings); }

}  // namespace engine
