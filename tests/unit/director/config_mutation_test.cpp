// The start-up configuration records read from the shipped files with one value at a time
// replaced by a value of each other JSON type: each reader reports the damage or accepts it,
// and never throws.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/director/ot_engine_config.h"
#include "data/bn_config.h"
#include "engine/platform/json.h"
#include "engine/scene/project_settings.h"
#include "engine/scene/resources.h"
#include "framework_reset.h"
#include "json_mutations.h"

namespace fs = std::filesystem;
using engine::Json;

namespace {

class ConfigRecords : public ::testing::Test {
 protected:
  fs::path root;
  void SetUp() override {
    resetFrameworkForTests();
    root = fs::temp_directory_path() / ("ot_config_mutation_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    engine::Resources::setRoot(root.string());
  }
  void TearDown() override {
    resetFrameworkForTests();
    fs::remove_all(root);
  }
};

TEST_F(ConfigRecords, EveryWrongTypeIsReportedNeverThrown) {
  struct Reader {
    const char* file;
    // True when the record was accepted.
    std::function<bool(const Json&)> read;
  };
  const fs::path written = root / "ProjectSettings.json";
  const Reader readers[] = {
      {"OTEngineConfig", [](const Json& j) { return OTEngineConfig::FromJson(j, "OTEngineConfig").ok(); }},
      {"BNConfig", [](const Json& j) { return BNConfig::FromJson(j, "BNConfig").ok(); }},
      {"ProjectSettings",
       [&written](const Json& j) {
         std::ofstream(written, std::ios::trunc) << j.dump();
         return engine::ProjectSettings::load().ok();
       }},
  };
  for (const auto& reader : readers) {
    auto original = engine::loadJsonFile(std::string(OT_TEST_ASSETS) + "/Resources/" + reader.file + ".json");
    ASSERT_TRUE(original.ok()) << original.error();
    // The whole document too: a file holding a list or a number instead of an object.
    std::vector<Json::json_pointer> places{Json::json_pointer()};
    json_mutations::collectPointers(original.value(), Json::json_pointer(), places);
    bool anyRefused = false;
    for (const auto& place : places)
      for (const Json& value : json_mutations::replacements<Json>()) {
        Json mutated = original.value();
        mutated[place] = value;
        bool accepted = true;
        EXPECT_NO_THROW(accepted = reader.read(mutated)) << reader.file << " with " << place.to_string() << " = " << value.dump();
        anyRefused = anyRefused || !accepted;
      }
    EXPECT_TRUE(anyRefused) << reader.file << ": no damage was reported";
  }
}

TEST(ConfigRecordNumbers, AreRefusedWhenTheFieldCannotHoldThem) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      // As a float this would be infinity: the stages would lie infinitely far apart.
      {R"({"m_BNStageTransitionInterval": 1e300})", "BNConfig: m_BNStageTransitionInterval: number out of range"},
      {R"({"m_OpenLevelNum": 18446744073709551615})", "BNConfig: m_OpenLevelNum: integer out of range"},
  };
  for (const auto& c : cases) {
    auto record = BNConfig::FromJson(Json::parse(c.text), "BNConfig");
    ASSERT_FALSE(record.ok()) << c.text;
    EXPECT_NE(record.error().find(c.message), std::string::npos) << record.error();
  }
}

}  // namespace
