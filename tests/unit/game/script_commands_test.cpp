// The walkthroughs' "expect progress" command reads the player's progress: a level without an
// entry is locked, then unlocked, then won; a mismatch fails naming what the level really is.
// "expect saved achievement" reads the save file.
#include <gtest/gtest.h>

#include "engine/runtime/script.h"
#include "level_fixture.h"

namespace game_test {
namespace {

class ExpectProgress : public LevelWorld {
 protected:
  // Runs one script line; "" when it passed, else the failure.
  static std::string run(const std::string& line) {
    auto script = engine::parseScript(line + "\n", "t.script");
    EXPECT_TRUE(script) << script.error();
    engine::ScriptRunner runner(std::move(script).value());
    runner.step();
    return runner.failure();
  }
};

TEST_F(ExpectProgress, ReportsEachStateOfALevel) {
  // The first run unlocks the first level only; winning it unlocks the next.
  EXPECT_EQ(run("expect progress s1 unlocked"), "");
  EXPECT_EQ(run("expect progress s2 locked"), "");
  BNUserDataManager::SP().ChangeLevelDataType("s1");
  EXPECT_EQ(run("expect progress s1 won"), "");
  EXPECT_EQ(run("expect progress s2 unlocked"), "");
  EXPECT_EQ(run("expect progress nowhere locked"), "");
}

TEST_F(ExpectProgress, MismatchNamesTheLineAndTheRealState) {
  struct Case {
    const char* line;
    const char* failure;
  } cases[] = {
      {"expect progress s1 won", "t.script:1: expect progress s1 won: expected level s1 won, it is unlocked"},
      {"expect progress s2 unlocked", "t.script:1: expect progress s2 unlocked: expected level s2 unlocked, it is locked"},
      {"expect progress s1 locked", "t.script:1: expect progress s1 locked: expected level s1 locked, it is unlocked"},
  };
  for (const Case& c : cases) EXPECT_EQ(run(c.line), c.failure) << c.line;
}

// "expect saved achievement ID" reads the save file: the achievement must be there exactly once.
TEST_F(ExpectProgress, SavedAchievementIsReadFromTheFile) {
  BNUserDataManager::SP().SetAchievement(3);
  EXPECT_EQ(run("expect saved achievement 3"), "t.script:1: expect saved achievement 3: expected the save "
                                                "UserData.oltra to hold achievement 3 once; it holds it 0 times")
      << "the save is written at the end of the frame, not at once";
  frame();
  EXPECT_EQ(run("expect saved achievement 3"), "");
  EXPECT_EQ(run("expect saved achievement 4"), "t.script:1: expect saved achievement 4: expected the save "
                                                "UserData.oltra to hold achievement 4 once; it holds it 0 times");
  auto bad = engine::parseScript("expect saved achievement three\n", "t.script");
  EXPECT_FALSE(bad);
}

}  // namespace
}  // namespace game_test
