// The engine's and the game's configuration records (OTEngineConfig, BNConfig, ProjectSettings):
// the bytes as the file of each.
#include "core/director/ot_engine_config.h"
#include "data/bn_config.h"
#include "engine/platform/json.h"
#include "engine/scene/project_settings.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::prepareProcess();
  auto json = engine::parseJson(fuzz::text(data, size), "Fuzz.json");
  if (!json) return 0;
  (void)OTEngineConfig::FromJson(json.value(), "OTEngineConfig.json");
  (void)BNConfig::FromJson(json.value(), "BNConfig.json");
  (void)engine::ProjectSettings::fromJson(json.value(), "ProjectSettings.json");
  return 0;
}
