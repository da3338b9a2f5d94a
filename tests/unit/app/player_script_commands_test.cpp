// The authors' script commands run through the real player (boot, frame loop, level, bag and
// state machines): what each failure says, and what unlock leaves in the save.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "data/user_data_manager.h"
#include "framework_reset.h"
#include "player.h"
#include "player_run_fixture.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
  int status;
  std::string stderrText;
};

class PlayerScriptCommands : public PlayerRunTest {
 protected:
  // Plays the script from a fresh data folder (or the one given) and keeps what went to stderr.
  Outcome play(const std::string& script, const std::string& data = "") {
    const fs::path folder = data.empty() ? dir / ("data" + std::to_string(++runs)) : fs::path(data);
    fs::create_directories(folder);
    std::ofstream(dir / "case.script") << script;
    ::testing::internal::CaptureStderr();
    int status = otgame::runPlayer({"--script", (dir / "case.script").string(), "--data-dir", folder.string()});
    std::string err = ::testing::internal::GetCapturedStderr();
    resetFrameworkForTests();
    return {status, err};
  }

  int runs = 0;
};

// Level 1 with its guide closed: no item in the bag yet, the drawer closed, stage 1 of 2.
constexpr const char* kInLevel1 = "option --level s1\nframes 3\ntap @OTUICanvas/GuidePanel/Box/OkBtn\nwait 0.5\n";

TEST_F(PlayerScriptCommands, FailuresSayWhatTheyFound) {
  struct Case {
    std::string script;
    int status;
    const char* message;
  } cases[] = {
      {std::string(kInLevel1) + "expect bag 999 1\n", 1, "expect bag 999 1: no item 999 in the item table (Configs/BagItemCfg)"},
      {"frames 2\nexpect bag 101 0\n", 1, "expect bag 101 0: there is no bag: no level is open"},
      {std::string(kInLevel1) + "expect bag 101 1\n", 1, "expected 1 of item 101 in the bag, found 0; the bag holds nothing"},
      {std::string(kInLevel1) + "drag bag:101 @Stage2/Door\n", 1, "item 101 is not in the bag; it holds nothing"},
      {std::string(kInLevel1) + "drag hand:1 @Stage2/Door\n", 1, "\"hand:1\" is neither @Path nor a reference this program knows"},
      {std::string(kInLevel1) + "expect machine @Stage1 Closed\n", 1, "@Stage1 has no state machine"},
      {std::string(kInLevel1) + "expect machine @Stage1/Nothing Closed\n", 1, "no object @Stage1/Nothing in the active scene"},
      {std::string(kInLevel1) + "expect machine @Stage1/Drawer Open\n", 1, "expected @Stage1/Drawer Drawer in Open, it is in Closed"},
      {std::string(kInLevel1) + "expect machine @Stage1/Drawer Lid Open\n", 1,
       "@Stage1/Drawer has no state machine Lid; it has Drawer (in Closed)"},
      {std::string(kInLevel1) + "expect stage 2\n", 1, "expected stage 2, the level is at stage 1 of 2"},
      {"frames 2\nexpect stage 1\n", 1, "expect stage 1: no level is open (the active scene StartScene has no LevelScene)"},
      {"unlock s99\n", 1, "case.script:1: unlock s99: no level s99 in the level table (Configs/LevelCfg); its levels are s1, s2"},
      {"frames 1\nunlock s2\n", 2, "case.script:2: unlock s2: unlock must come before the first command"},
      {"expect bag 101 two\n", 2, "expect bag takes a count (a whole number), got \"two\""},
      {"expect stage 1.5\n", 2, "expect stage takes a stage number, got \"1.5\""},
      {"tap world 1\n", 2, "tap takes X Y, @Path or world X Y"},
  };
  for (const Case& c : cases) {
    Outcome run = play(c.script);
    EXPECT_EQ(run.status, c.status) << c.script << run.stderrText;
    EXPECT_NE(run.stderrText.find(c.message), std::string::npos) << c.script << "\nwanted: " << c.message
                                                                 << "\ngot: " << run.stderrText;
  }
}

// What unlock writes: the levels before won, the level unlocked; a save with more progress keeps
// it, and a save that does not read is left as it is.
TEST_F(PlayerScriptCommands, UnlockRaisesTheSaveAndNeverLowersIt) {
  const std::string data = (dir / "kept").string();
  Outcome first = play("unlock s2\nexpect progress s1 won\nexpect progress s2 unlocked\n", data);
  ASSERT_EQ(first.status, 0) << first.stderrText;
  // The same data folder: s1 is the first level, so unlocking it changes nothing that was won.
  Outcome again = play("unlock s1\nexpect progress s1 won\nexpect progress s2 unlocked\n", data);
  EXPECT_EQ(again.status, 0) << again.stderrText;

  const fs::path save = fs::path(data) / BNUserDataManager::DataFileName();
  std::ofstream(save, std::ios::trunc) << "not a save";
  Outcome broken = play("unlock s2\n", data);
  EXPECT_EQ(broken.status, 1);
  EXPECT_NE(broken.stderrText.find("unlock leaves it alone"), std::string::npos) << broken.stderrText;
  std::ifstream in(save);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "not a save");
}

}  // namespace
