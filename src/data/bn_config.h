#pragma once
// The game's configuration record "BNConfig" (a JSON object of the fields below in the resource
// folder): how winning unlocks levels, the stage spacing and the audio folder.
#include <string>

#include "engine/platform/json.h"
#include "engine/platform/result.h"

enum class BNLevelAddType {
  NextLevel = 0,  // winning unlocks the level named by the won level's NextID
  FixedNum = 1,   // winning unlocks the first still-locked ordinary level in level order
};

class BNConfig {
 public:
  BNLevelAddType Type() const { return m_Type; }
  int OpenLevelNum() const { return m_OpenLevelNum; }
  float BNStageTransitionInterval() const { return m_BNStageTransitionInterval; }

  // The record of the run, read from the resource "BNConfig" on first use; nullptr when the
  // resource is missing or unreadable (logged once).
  static const BNConfig* SP();
  // m_AudioRootPath of SP(), or the default "Audio/" when there is no record.
  static std::string AudioRootPath();

  // A record from its JSON object; absent keys keep the defaults.
  static engine::Result<BNConfig> FromJson(const engine::Json& json, std::string_view source);

  static constexpr auto Fields();

 private:
  // An m_Type outside the enum would unlock nothing on a win: warned and read as NextLevel.
  void ClampValues(std::string_view source);

  BNLevelAddType m_Type = BNLevelAddType::NextLevel;
  int m_OpenLevelNum = 3;
  float m_BNStageTransitionInterval = 8.55f;
  std::string m_AudioRootPath = "Audio/";
};
