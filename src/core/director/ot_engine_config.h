#pragma once
// The engine configuration record "OTEngineConfig" (a JSON object of the fields below in the
// resource folder): the design resolution and how the screen is fitted to it, the main camera's
// setup, and the names of the game's launch class. Absent fields keep their defaults.
#include <string>
#include <string_view>

#include "engine/platform/math.h"
#include "engine/platform/json.h"
#include "engine/platform/result.h"

enum class ScreenAdaptationEnum { FixHeight = 0, FixWidth = 1 };

class OTEngineConfig {
 public:
  static inline const std::string OTEngineConfigFileName = "OTEngineConfig";
  static inline const std::string OTUICanavsSortingLayer = "OTUILayer";
  // The z every main camera is placed at.
  static constexpr float CameraPosZ = -10;

  engine::Vec2 ReferenceResolution() const { return m_ReferenceResolution; }
  ScreenAdaptationEnum ScreenAdaptation() const { return m_ScreenAdaptationEnum; }
  bool EngineEventSystem() const { return m_EngineEventSystem; }
  float CameraFar() const { return m_CameraFar; }
  const std::string& AssemblyName() const { return m_AssemblyName; }
  const std::string& LaunchClassName() const { return m_LaunchClassName; }
  void SetAssemblyName(std::string name) { m_AssemblyName = std::move(name); }
  void SetLaunchClassName(std::string name) { m_LaunchClassName = std::move(name); }

  // A record from its JSON object; errors name the source and the field.
  static engine::Result<OTEngineConfig> FromJson(const engine::Json& json, std::string_view source);
  // The record in the resource folder under `name`; `missing` tells a record that is not there
  // from one that cannot be read.
  static engine::Result<OTEngineConfig> Load(const std::string& name, bool& missing);

  static constexpr auto Fields();

 private:
  engine::Vec2 m_ReferenceResolution{640, 1136};
  ScreenAdaptationEnum m_ScreenAdaptationEnum = ScreenAdaptationEnum::FixHeight;
  bool m_EngineEventSystem = true;
  float m_CameraFar = 1000;
  std::string m_AssemblyName;
  std::string m_LaunchClassName;
};
