// The clock and the code lock of their fixture rooms, run by the real frame loop and operated by
// taps on the lock's keys through the real input module.
#include <string>
#include <vector>

#include "booted_game_world.h"
#include "engine/fsm/state_machine_component.h"
#include "engine/render/text_mesh.h"
#include "menus/special/lv11_time.h"
#include "menus/special/lv14_mima.h"

namespace {

using menus_test::BootedGame;

std::string shown(const std::string& path) {
  engine::SceneObject* o = engine::findScriptObject("@" + path);
  engine::TextMesh* text = o ? o->getComponent<engine::TextMesh>() : nullptr;
  return text ? text->text() : "<no text>";
}

// --- The clock ---

struct ClockCase {
  const char* name;
  float frameTime;
  int frames;
  const char* expected;
};

void PrintTo(const ClockCase& c, std::ostream* os) { *os << c.name; }

class Clock : public BootedGame, public ::testing::WithParamInterface<ClockCase> {};

// A dropped remainder would show 0:43 after 86 frames of 0.7 s (one tick every second frame),
// and 0:01 after one frame of 2.5 s.
TEST_P(Clock, ShowsTheWholeSecondsOfGameTime) {
  const ClockCase& c = GetParam();
  open("Clock");
  frames(c.frames, c.frameTime);
  EXPECT_EQ(shown("Clock"), c.expected) << c.frames << " frames of " << c.frameTime << " s";
}

INSTANTIATE_TEST_SUITE_P(Ticks, Clock,
                         ::testing::Values(ClockCase{"NineSecondsAtSixtyFrames", 1.0f / 60, 9 * 60 + 1, "0\t09"},
                                           ClockCase{"SixtyTicksOfOneSecond", 1.0f, 60, "1\t00"},
                                           ClockCase{"UnevenFramesKeepTheirRemainder", 0.7f, 86, "1\t00"},
                                           ClockCase{"ALongFrameTicksEverySecondInIt", 2.5f, 1, "0\t02"}),
                         [](const auto& tc) { return std::string(tc.param.name); });

TEST(ClockText, MinutesThenTwoDigitSeconds) {
  const std::vector<std::pair<float, std::string>> cases = {
      {0, "0\t00"}, {9, "0\t09"}, {10, "0\t10"}, {59.9f, "0\t59"}, {65, "1\t05"}, {600, "10\t00"}};
  for (const auto& [seconds, expected] : cases) EXPECT_EQ(LV11Time::changeTime(seconds), expected) << seconds << " s";
}

// --- The code lock (its code is 407) ---

class CodeLock : public BootedGame {
 protected:
  void SetUp() override {
    BootedGame::SetUp();
    open("CodeLock");
    lock = object("Lock/Display")->getComponent<LV14mima>();
    ASSERT_NE(lock, nullptr);
  }
  // Taps the keys of `keys`: digits, '<' delete, '=' confirm, 'C' clear.
  void press(const std::string& keys) {
    for (char k : keys) {
      switch (k) {
        case '<': tap("Lock/Delete"); break;
        case '=': tap("Lock/Confirm"); break;
        case 'C': tap("Lock/Clear"); break;
        default: tap("Lock/Key" + std::string(1, k));
      }
    }
  }
  std::string state() const { return engine::StateMachineComponent::find(object("Lock/Display"))->machine().activeStateName(); }
  engine::Color colour() const { return object("Lock/Display")->getComponent<engine::TextMesh>()->color(); }

  LV14mima* lock = nullptr;
};

TEST_F(CodeLock, DigitsFillFromTheHundredsAndDeletesEmptyThemAgain) {
  EXPECT_EQ(shown("Lock/Display"), "0\t0\t0\t");
  struct Step {
    const char* keys;
    const char* text;
    int mima;
    int digits;
  };
  const Step steps[] = {
      {"4", "4\t0\t0", 400, 1}, {"0", "4\t0\t0", 400, 2}, {"7", "4\t0\t7", 407, 3},
      {"9", "4\t0\t7", 407, 3},  // a fourth digit is ignored
      {"<", "4\t0\t0", 400, 2},  {"<", "4\t0\t0", 400, 1}, {"<", "0\t0\t0", 0, 0},
      {"<", "0\t0\t0", 0, 0},  // nothing left to delete
      {"25", "2\t5\t0", 250, 2},
  };
  for (const Step& s : steps) {
    press(s.keys);
    EXPECT_EQ(shown("Lock/Display"), s.text) << "after " << s.keys;
    EXPECT_EQ(lock->mima, s.mima) << "after " << s.keys;
    EXPECT_EQ(lock->mimaweishu, s.digits) << "after " << s.keys;
  }
}

TEST_F(CodeLock, ConfirmingSwitchesTheMachineByTheWrongAttemptsSoFar) {
  struct Sequence {
    const char* name;
    std::vector<std::pair<const char*, const char*>> steps;  // keys, then the state after them
  };
  const Sequence sequences[] = {
      {"three wrong", {{"123=", "mmcw"}, {"=", "mmcw"}, {"=", "GG"}, {"=", "GG"}}},
      {"a clear between keeps the count", {{"1=", "mmcw"}, {"C2=", "mmcw"}, {"C3=", "GG"}}},
      {"right after two wrong", {{"5=", "mmcw"}, {"=", "mmcw"}, {"C407=", "mmzq"}}},
      {"one digit is compared as hundreds", {{"4=", "mmcw"}, {"07=", "mmzq"}}},
  };
  for (const Sequence& s : sequences) {
    SCOPED_TRACE(s.name);
    open("CodeLock");  // a replay starts the lock afresh, the wrong attempts too
    lock = object("Lock/Display")->getComponent<LV14mima>();
    for (const auto& [keys, expected] : s.steps) {
      press(keys);
      EXPECT_EQ(state(), expected) << "after " << keys;
    }
  }
}

TEST_F(CodeLock, ClearingShowsTheEmptyDisplayInWhite) {
  press("12=");
  ASSERT_EQ(state(), "mmcw");
  ASSERT_NE(colour(), engine::Color::white());  // the level's wrong state coloured it
  press("C");
  EXPECT_EQ(shown("Lock/Display"), "0\t0\t0\t");
  EXPECT_EQ(colour(), engine::Color::white());
  EXPECT_EQ(lock->mima, 0);
  EXPECT_EQ(lock->mimaweishu, 0);
  EXPECT_EQ(lock->cuowucishu, 1);
}

}  // namespace
