// The player's backend options: names from the tables parse, a bad name is refused with the
// known ones, a run without them gets the window or headless defaults, and --help lists them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/java/java_bridge.h"
#include "options.h"

namespace {

using otgame::PlayerOptions;

struct Chosen {
  std::string renderer, input, audio, java, dialogs;
  bool operator==(const Chosen&) const = default;
};

Chosen chosen(const PlayerOptions& o) { return {o.renderer, o.input, o.audio, o.java, o.dialogs}; }

std::ostream& operator<<(std::ostream& out, const Chosen& c) {
  return out << c.renderer << "/" << c.input << "/" << c.audio << "/" << c.java << "/" << c.dialogs;
}

PlayerOptions parsedWithDefaults(const std::vector<std::string>& args) {
  auto parsed = otgame::parseOptions(args);
  EXPECT_TRUE(parsed) << parsed.error();
  PlayerOptions o = parsed ? parsed.value() : PlayerOptions{};
  otgame::chooseDefaultBackends(o);
  return o;
}

TEST(PlayerBackendOptions, NamedBackendsWinAndTheOthersFollowTheRunsDefaults) {
  struct Case {
    std::vector<std::string> args;
    Chosen want;
  } cases[] = {
      {{}, {"sdl", "sdl", "sdl", "simulated", "simulated"}},
      {{"--headless"}, {"software", "scripted", "null", "simulated", "simulated"}},
      {{"--renderer", "null", "--audio", "null"}, {"null", "sdl", "null", "simulated", "simulated"}},
      {{"--headless", "--renderer=null"}, {"null", "scripted", "null", "simulated", "simulated"}},
      {{"--headless", "--renderer", "sdl", "--input", "sdl", "--audio", "sdl", "--java", "simulated", "--dialogs",
        "simulated"},
       {"sdl", "sdl", "sdl", "simulated", "simulated"}},
  };
  for (const auto& c : cases) {
    std::string line;
    for (const auto& a : c.args) line += a + " ";
    EXPECT_EQ(chosen(parsedWithDefaults(c.args)), c.want) << line;
  }
}

// The Java bridge's backends depend on the build: the jni one is there when a JDK was found.
std::string javaBackendList(const char* separator) {
  std::string list;
  for (const std::string& name : engine::java::javaBackendNames()) list += (list.empty() ? "" : separator) + name;
  return list;
}

TEST(PlayerBackendOptions, AnUnknownNameIsRefusedWithTheKnownNames) {
  const std::string unknownJava = "option --java: unknown Java bridge backend \"dalvik\" (known: " + javaBackendList(", ") + ")";
  struct Case {
    std::vector<std::string> args;
    std::string error;
  } cases[] = {
      {{"--renderer", "vulkan"}, "option --renderer: unknown renderer backend \"vulkan\" (known: sdl, sdl-accelerated, sdl-software, software, null)"},
      {{"--input=joystick"}, "option --input: unknown input backend \"joystick\" (known: sdl, scripted)"},
      {{"--audio", "alsa"}, "option --audio: unknown audio backend \"alsa\" (known: sdl, null)"},
      {{"--java", "dalvik"}, unknownJava},
      {{"--dialogs", ""}, "option --dialogs: unknown native dialog backend \"\" (known: simulated)"},
  };
  for (const auto& c : cases) {
    auto parsed = otgame::parseOptions(c.args);
    ASSERT_FALSE(parsed) << c.args[0];
    EXPECT_EQ(parsed.error(), c.error);
  }
}

TEST(PlayerBackendOptions, AScriptMayChooseABackendTheCommandLineDidNot) {
  const std::vector<std::string> commandLine = {"--audio", "sdl"};
  PlayerOptions o = otgame::parseOptions(commandLine).value();
  ASSERT_TRUE(otgame::applyScriptOptions(o, {"--renderer", "null", "--audio", "null"}, commandLine));
  EXPECT_EQ(o.renderer, "null");
  EXPECT_EQ(o.audio, "sdl");
  engine::Status bad = otgame::applyScriptOptions(o, {"--input", "mouse"}, commandLine);
  ASSERT_FALSE(bad);
  EXPECT_NE(bad.error().find("(known: sdl, scripted)"), std::string::npos) << bad.error();
}

TEST(PlayerBackendOptions, HelpListsEachBackendOptionWithItsNamesAndDefault) {
  const std::string help = otgame::usage();
  const std::string javaLine = "--java NAME           Java bridge backend: " + javaBackendList("|") + " (default simulated)\n";
  for (const std::string& line : std::vector<std::string>{"--renderer NAME       renderer backend: sdl|sdl-accelerated|sdl-software|software|null (default sdl, headless software)\n",
                           "--input NAME          input backend: sdl|scripted (default sdl, headless scripted)\n",
                           "--audio NAME          audio backend: sdl|null (default sdl, headless null)\n",
                           javaLine,
                           "--dialogs NAME        native dialog backend: simulated (default simulated)\n"})
    EXPECT_NE(help.find(line), std::string::npos) << "missing: " << line << "in:\n" << help;
}

}  // namespace

TEST(PlayerDrawOption, HeadlessRunsDrawOnlyTheirScreenshotsUnlessAskedToDrawEveryFrame) {
  EXPECT_EQ(parsedWithDefaults({"--headless"}).draw, "screenshots");
  EXPECT_EQ(parsedWithDefaults({"--headless", "--draw", "all"}).draw, "all");
  auto bad = otgame::parseOptions({"--draw", "sometimes"});
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error(), "option --draw: expected \"all\" or \"screenshots\"");
}

namespace {

TEST(PlayerPluginOptions, AdsModesAndTheChannelParseAndAnUnknownModeNamesThemAll) {
  for (const char* mode : {"fill", "nofill", "fail", "nopermission", "none", "debug"})
    EXPECT_EQ(otgame::parseOptions({"--ads", mode}).value().ads, mode);
  auto bad = otgame::parseOptions({"--ads", "always"});
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error(), "option --ads: expected one of fill, nofill, fail, nopermission, none, debug");
  EXPECT_EQ(otgame::parseOptions({}).value().channel, "default");
  EXPECT_EQ(otgame::parseOptions({"--channel", "oppo"}).value().channel, "oppo");
}

}  // namespace
