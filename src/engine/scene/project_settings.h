#pragma once
// The project settings record ("ProjectSettings" in the resource folder): the application's
// identity, the first scene, the named sorting layers and any further keys layers read.
#include <string>
#include <vector>

#include "engine/platform/json.h"
#include "engine/platform/result.h"

namespace engine {

struct ProjectSettings {
  std::string applicationIdentifier = "com.pelorin.escape";
  std::string productName = "Escape";
  std::string version = "0.1.0";
  std::string firstScene;
  std::vector<std::string> sortingLayers{"Default"};  // "Default" is always first
  Json raw = Json::object();                          // the whole record, for other keys

  // Index of a sorting layer by name; -1 when unknown.
  int sortingLayerIndex(const std::string& name) const;

  // Reads the record from the resource folder; a missing record gives the defaults, a bad one
  // an error naming the file and field.
  static Result<ProjectSettings> load();
  // The record from its JSON; `file` names it in errors.
  static Result<ProjectSettings> fromJson(const Json& json, const std::string& file);
  static const ProjectSettings& current();
  static void setCurrent(ProjectSettings settings);
};

}  // namespace engine
