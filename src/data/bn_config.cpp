#include "data/bn_config.h"

#include <memory>

#include "data/json_mapper.h"
#include "engine/platform/log.h"
#include "engine/scene/resources.h"

constexpr auto BNConfig::Fields() {
  using T = BNConfig;
  return std::make_tuple(OTFieldOf("m_Type", &T::m_Type), OTFieldOf("m_OpenLevelNum", &T::m_OpenLevelNum),
                         OTFieldOf("m_BNStageTransitionInterval", &T::m_BNStageTransitionInterval),
                         OTFieldOf("m_AudioRootPath", &T::m_AudioRootPath));
}

engine::Result<BNConfig> BNConfig::FromJson(const engine::Json& json, std::string_view source) {
  return JsonMapper::FromJson<BNConfig>(json, source);
}

const BNConfig* BNConfig::SP() {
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
    return std::make_unique<BNConfig>(std::move(record.value()));
  }();
  return m_instance.get();
}

std::string BNConfig::AudioRootPath() {
  const BNConfig* config = SP();
  return config ? config->m_AudioRootPath : BNConfig().m_AudioRootPath;
}
