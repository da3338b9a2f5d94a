// The in-game screens as the player draws them on four real screens (the design size, two tall
// phones and a tablet): each script runs in the real player, headless, and every screenshot,
// shrunk, must match its stored reference. Nothing may be cut off at the sides or overlap, and
// the references were checked by eye. OT_UPDATE_REFERENCE=1 writes new references instead.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "image_compare.h"

namespace {

namespace fs = std::filesystem;

struct ScreenSize {
  const char* name;
  int width, height;
};

struct PlayerRun {
  const char* script;
  std::vector<const char*> shots;
};

const PlayerRun kRuns[] = {
    {"InGame", {"guide", "bar", "bag_scrolled", "settings", "hint", "answer", "win"}},
    {"Lose", {"lose"}},
    {"LosePlain", {"lose_plain"}},
};

// The game's assets plus the test room to lose in (no level of the game can be lost).
fs::path assetsWithLoseRoom(const fs::path& dir) {
  fs::path assets = dir / "assets";
  fs::remove_all(assets);
  fs::create_directories(assets / "Scenes");
  fs::create_directory_symlink(fs::path(OT_TEST_ASSETS) / "Resources", assets / "Resources");
  // Copies: the player refuses a scene that is a link leading outside its scene folder.
  for (const auto& scene : fs::directory_iterator(fs::path(OT_TEST_ASSETS) / "Scenes"))
    fs::copy_file(scene.path(), assets / "Scenes" / scene.path().filename());
  fs::copy_file(fs::path(OT_TEST_DATA) / "screens" / "LoseRoom.json", assets / "Scenes" / "LoseRoom.json");
  return assets;
}

class InGameScreens : public ::testing::TestWithParam<ScreenSize> {};

TEST_P(InGameScreens, MatchTheirReferences) {
  const ScreenSize& s = GetParam();
  const std::string size = std::to_string(s.width) + "x" + std::to_string(s.height);
  const fs::path dir = fs::path(OT_SCREENS_WORK) / size;
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path assets = assetsWithLoseRoom(dir);
  const fs::path references = fs::path(OT_TEST_DATA) / "screens" / s.name;
  const bool update = std::getenv("OT_UPDATE_REFERENCE") != nullptr;
  // About 320 pixels wide: enough to see a part that moved, small enough to keep.
  const int factor = std::max(1, s.width / 320);

  for (const PlayerRun& run : kRuns) {
    SCOPED_TRACE(run.script);
    const fs::path work = dir / run.script;
    fs::create_directories(work / "shots");
    const std::string command = "cd '" + work.string() + "' && '" OT_PLAYER "' --size " + size + " --lang en --resources '" +
                                assets.string() + "' --data-dir data --script '" OT_SCREENS_SCRIPTS "/" + run.script +
                                ".script' > player.log 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << "the player failed; see " << (work / "player.log");
    for (const char* shot : run.shots) {
      SCOPED_TRACE(shot);
      const fs::path small = work / "shots" / (std::string(shot) + "_small.png");
      const std::string problem = testsupport::downscalePng((work / "shots" / (std::string(shot) + ".png")).string(),
                                                            small.string(), factor);
      ASSERT_EQ(problem, "");
      const fs::path reference = references / (std::string(shot) + ".png");
      if (update) {
        fs::create_directories(references);
        fs::copy_file(small, reference, fs::copy_options::overwrite_existing);
      }
      testsupport::ImageDifference d = testsupport::compareImages(small.string(), reference.string());
      ASSERT_TRUE(d.problem.empty()) << d.problem;
      EXPECT_LT(d.meanError, 1.0) << small << " differs from " << reference;
      EXPECT_LT(d.farPixelShare, 0.002) << small << " differs from " << reference;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, InGameScreens,
                         ::testing::Values(ScreenSize{"Design", 640, 1136}, ScreenSize{"TallPhone", 1080, 2340},
                                           ScreenSize{"TallerPhone", 1125, 2436}, ScreenSize{"Tablet", 1536, 2048}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
