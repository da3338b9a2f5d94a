// Start-up failures through the real player: each exits non-zero and says what was wrong and
// what to do, instead of stopping quietly or playing on without the part that failed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "player.h"
#include "player_run_fixture.h"

namespace {

namespace fs = std::filesystem;

// Runs the whole player in the test process under start-up conditions that must stop it, and
// checks the exit status together with the text on stderr. One table drives the runs: a case puts
// its obstacle on disk, the player runs with that case's arguments, and the framework is reset
// before the next. The cases share one temporary folder, so what one arranges is still there for
// the later ones.
class PlayerStartFailures : public PlayerRunTest {};

TEST_F(PlayerStartFailures, ExitNonZeroWithAMessageThatSaysWhatToDo) {
  const fs::path assets = dir / "assets";
  // The assets are copied because the first case overwrites the engine configuration; only that
  // case passes this folder as --resources.
  fs::copy(fs::path(OT_TEST_DATA) / ".." / ".." / "assets", assets, fs::copy_options::recursive);
  // A regular file used as a parent folder makes creating in-the-way/data fail.
  std::ofstream(dir / "in-the-way") << "a file where the data folder's parent should be";
  fs::create_directories(dir / "scripts");
  struct Case {
    const char* name;
    std::function<void()> arrange;
    std::vector<std::string> args;
    int status;
    std::string message;
  } cases[] = {
      {"engine configuration that does not read",
       [&] { std::ofstream(assets / "Resources" / "OTEngineConfig.json") << "{ not json"; },
       {"--headless", "--frames", "3", "--resources", assets.string(), "--data-dir", (dir / "data").string()},
       1,
       "OTDirector: start-up stopped"},
      {"data folder that cannot be created",
       [] {},
       {"--headless", "--frames", "1", "--data-dir", (dir / "in-the-way" / "data").string()},
       1,
       "cannot create the data folder '" + (dir / "in-the-way" / "data").string() + "'"},
      {"directory given as the script",
       [] {},
       {"--script", (dir / "scripts").string(), "--data-dir", (dir / "data").string()},
       2,
       "--script: '" + (dir / "scripts").string() + "' is a directory"},
  };
  for (const Case& c : cases) {
    c.arrange();
    ::testing::internal::CaptureStderr();
    const int status = otgame::runPlayer(c.args);
    const std::string err = ::testing::internal::GetCapturedStderr();
    resetFrameworkForTests();
    EXPECT_EQ(status, c.status) << c.name << "\n" << err;
    EXPECT_NE(err.find(c.message), std::string::npos) << c.name << "\nwanted: " << c.message << "\ngot: " << err;
  }
}

}  // namespace
