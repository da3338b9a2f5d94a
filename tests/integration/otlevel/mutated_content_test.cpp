// otlevel validate over copies of the tiny content tree in which one JSON value at a time is
// replaced by a value of each other JSON type: every loader it runs (scenes, templates with
// state machines, clips, atlases, tables) must report the damage and exit 1, or accept it and
// exit 0; it must never throw out, abort or crash.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "json_mutations.h"
#include "otlevel_run.h"

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

const fs::path kTiny = fs::path(OT_TEST_DATA) / "otlevel" / "tiny";

// Each loader the tiny tree feeds, by one of its files (the scene holds comments, which the
// copies lose).
const char* const kFiles[] = {
    "Scenes/Level1.json",
    "Resources/Parts/Lamp.json",  // a template with a state machine
    "Resources/Anim/Blink.json",
    "Resources/SpriteAtlas/ItemAtlas.json",
    "Resources/Configs/LevelCfg.json",
    "Resources/Configs/BagItemCfg.json",
    "Resources/Configs/TipCfg.json",
};

// Enough places per file to reach every loader's typed reads, few enough to stay quick.
constexpr std::size_t kPlacesPerFile = 16;

Json readJson(const fs::path& file) {
  std::ifstream in(file);
  return Json::parse(in, nullptr, true, /*ignore_comments=*/true);
}

bool sameKind(const Json& a, const Json& b) {
  if (a.is_number() && b.is_number()) return a.is_number_float() == b.is_number_float();
  return a.type() == b.type();
}

class MutatedContent : public ::testing::TestWithParam<const char*> {};

TEST_P(MutatedContent, EveryWrongTypeIsReportedNeverThrown) {
  const std::string file = GetParam();
  fs::path dir = fs::temp_directory_path() / ("otlevel_mutated_" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::copy(kTiny, dir, fs::copy_options::recursive);
  const Json original = readJson(kTiny / file);
  std::vector<Json::json_pointer> places;
  json_mutations::collectPointers(original, Json::json_pointer(), places);
  ASSERT_FALSE(places.empty()) << file;
  // Places spread over the whole file; each takes the next replacement in turn so that every
  // type lands on keys of every depth.
  std::size_t step = std::max<std::size_t>(1, places.size() / kPlacesPerFile);
  const auto values = json_mutations::replacements<Json>();
  std::size_t turn = 0;
  bool anyReported = false;
  for (std::size_t p = 0; p < places.size(); p += step) {
    const Json& was = original.at(places[p]);
    for (std::size_t k = 0; k < 2; ++k) {
      const Json& value = values[turn++ % values.size()];
      if (sameKind(was, value)) continue;
      Json mutated = original;
      mutated.at(places[p]) = value;
      std::ofstream(dir / file, std::ios::trunc) << mutated.dump(1);
      ToolRun run = otlevel("validate '" + dir.string() + "'");
      EXPECT_TRUE(run.status == 0 || run.status == 1)
          << file << " with " << places[p].to_string() << " = " << value.dump() << ": status " << run.status << "\n"
          << run.output;
      anyReported = anyReported || run.status == 1;
      EXPECT_EQ(run.output.find("terminate"), std::string::npos) << file << " " << places[p].to_string() << "\n" << run.output;
    }
  }
  // Otherwise the file is no longer read and the test proves nothing.
  EXPECT_TRUE(anyReported) << file << ": no damage was reported";
  fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Loaders, MutatedContent, ::testing::ValuesIn(kFiles), [](const auto& param) {
  std::string name = fs::path(param.param).stem().string();
  return name;
});

}  // namespace
