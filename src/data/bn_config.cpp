/*
 * Reads the game's single configuration record and keeps it for the whole run. Both ways in,
 * FromJson for parsed JSON and SP for the resource, map the fields first and then run ClampValues,
 * so a record they hand out has a known m_Type.
 */
#include "data/bn_config.h"

#include <memory>

#include "data/json_mapper.h"
#include "engine/platform/log.h"
#include "engine/scene/resources.h"

// The return type is deduced, so this definition must stand above the mapper calls below, which
// need it to treat BNConfig as a record.
constexpr auto BNConfig::Fields() {
  using T = BNConfig;
  return std::make_tuple(OTFieldOf("m_Type", &T::m_Type), OTFieldOf("m_OpenLevelNum", &T::m_OpenLevelNum),
                         OTFieldOf("m_BNStageTransitionInterval", &T::m_BNStageTransitionInterval),
                         OTFieldOf("m_AudioRootPath", &T::m_AudioRootPath));
}

void BNConfig::ClampValues(std::string_view source) {
  // The mapper casts any integer that fits to the enum, so a 7 in the JSON arrives here as it is;
  // the number is kept for the message before m_Type is replaced.
  const int type = static_cast<int>(m_Type);
  if (m_Type == BNLevelAddType::NextLevel || m_Type == BNLevelAddType::FixedNum) return;
  engine::log::warning(std::string(source) + ": m_Type: expected 0 (the next level) or 1 (a fixed number), got " +
                       std::to_string(type) + "; using 0");
  m_Type = BNLevelAddType::NextLevel;
}

engine::Result<BNConfig> BNConfig::FromJson(const engine::Json& json, std::string_view source) {
  auto record = JsonMapper::FromJson<BNConfig>(json, source);
  if (record) record.value().ClampValues(source);
  return record;
}

const BNConfig* BNConfig::SP() {
  // The initializer runs once, and a null result is kept too: after a failed load later calls
  // return nullptr without reading or logging again.
  static const std::unique_ptr<BNConfig> m_instance = []() -> std::unique_ptr<BNConfig> {
    auto text = engine::Resources::loadText("BNConfig");
    if (!text) {
      engine::log::warning("BNConfig: resource missing");
      return nullptr;
    }
    auto record = JsonMapper::ToObject<BNConfig>(*text, "BNConfig");
    if (!record) {
      engine::log::error(record.error());
      return nullptr;
    }
    record.value().ClampValues("BNConfig");
    return std::make_unique<BNConfig>(std::move(record.value()));
  }();
  return m_instance.get();
}

std::string BNConfig::AudioRootPath() {
  const BNConfig* config = SP();
  return config ? config->m_AudioRootPath : BNConfig().m_AudioRootPath;
}
