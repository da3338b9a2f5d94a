// The player's command line: good command lines against what they set, bad ones against the
// message (the option, what is wrong, what would do); the backend options' names come from their
// tables and a run without them gets the window or headless defaults; --help explains each.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/java/java_bridge.h"
#include "options.h"

namespace {

using otgame::PlayerOptions;

// One value for all five backend names, so a single EXPECT_EQ checks a whole run and a failure
// shows the full set. The cases below fill it by position, and as the fields are all strings, a
// swapped order would still compile.
struct Chosen {
  std::string renderer, input, audio, java, dialogs;
  // EXPECT_EQ compares through this; two values are equal when all five names are.
  bool operator==(const Chosen&) const = default;
};

// Copies by position too, so the order here has to follow the fields of Chosen.
Chosen chosen(const PlayerOptions& o) { return {o.renderer, o.input, o.audio, o.java, o.dialogs}; }

// GoogleTest finds this through the namespace of Chosen and prints a failed comparison readably,
// e.g. software/scripted/null/simulated/simulated for a plain headless run.
std::ostream& operator<<(std::ostream& out, const Chosen& c) {
  return out << c.renderer << "/" << c.input << "/" << c.audio << "/" << c.java << "/" << c.dialogs;
}

// Takes a command line through both steps, parsing and then filling in what it left open. The
// helper returns a value, so it can't use ASSERT_TRUE, which returns from a void function; a
// failed parse is recorded and plain default options stand in, so value() isn't called on an
// error.
PlayerOptions parsedWithDefaults(const std::vector<std::string>& args) {
  auto parsed = otgame::parseOptions(args);
  EXPECT_TRUE(parsed) << parsed.error();
  PlayerOptions o = parsed ? parsed.value() : PlayerOptions{};
  // Has to follow the parse: the names picked depend on --headless, and an option that was given
  // must already be set to be kept.
  otgame::chooseDefaultBackends(o);
  return o;
}

// Each option is settled by itself. With --headless --renderer=null the renderer is the named
// null, while input and audio still take the headless scripted and null. The last case names all
// five, and --headless then changes none of them.
TEST(PlayerBackendOptions, NamedBackendsWinAndTheOthersFollowTheRunsDefaults) {
  struct Case {
    std::vector<std::string> args;
    // In the order of Chosen: renderer, input, audio, java, dialogs.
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
  // The arguments are joined again just to label a failure; the case without arguments has an
  // empty label.
  for (const auto& c : cases) {
    std::string line;
    for (const auto& a : c.args) line += a + " ";
    EXPECT_EQ(chosen(parsedWithDefaults(c.args)), c.want) << line;
  }
}

// The Java bridge's backends depend on the build: the jni one is there when a JDK was found.
std::string javaBackendList(const char* separator) {
  // The separator goes in front of every name but the first, so a build with one backend gives the
  // bare name. Error messages need ", " and the help needs "|", hence the parameter.
  std::string list;
  for (const std::string& name : engine::java::javaBackendNames()) list += (list.empty() ? "" : separator) + name;
  return list;
}

// The text after the option's name has the same form as the install functions' own error for an
// unknown backend. An empty name, as in --dialogs "", is refused as unknown too, not as a missing
// value.
TEST(PlayerBackendOptions, AnUnknownNameIsRefusedWithTheKnownNames) {
  // Put together at run time because the list varies with the build. The other tables are spelled
  // out below, so adding, renaming or reordering a backend there means editing these messages.
  const std::string unknownJava = "--java: unknown Java bridge backend \"dalvik\" (known: " + javaBackendList(", ") + ")";
  struct Case {
    std::vector<std::string> args;
    std::string error;
  } cases[] = {
      {{"--renderer", "vulkan"}, "--renderer: unknown renderer backend \"vulkan\" (known: sdl, sdl-accelerated, sdl-software, software, null)"},
      {{"--input=joystick"}, "--input: unknown input backend \"joystick\" (known: sdl, scripted)"},
      {{"--audio", "alsa"}, "--audio: unknown audio backend \"alsa\" (known: sdl, null)"},
      {{"--java", "dalvik"}, unknownJava},
      {{"--dialogs", ""}, "--dialogs: unknown native dialog backend \"\" (known: simulated)"},
  };
  for (const auto& c : cases) {
    auto parsed = otgame::parseOptions(c.args);
    // Stops the test if the parse succeeded, since error() is read next. Every case has at least
    // one argument, so args[0] exists.
    ASSERT_FALSE(parsed) << c.args[0];
    EXPECT_EQ(parsed.error(), c.error);
  }
}

// The command line goes in as the third argument because the options alone don't tell which values
// were typed. Here --audio sdl was typed, so the script's null is passed over, while its renderer
// is taken.
TEST(PlayerBackendOptions, AScriptMayChooseABackendTheCommandLineDidNot) {
  const std::vector<std::string> commandLine = {"--audio", "sdl"};
  PlayerOptions o = otgame::parseOptions(commandLine).value();
  ASSERT_TRUE(otgame::applyScriptOptions(o, {"--renderer", "null", "--audio", "null"}, commandLine));
  EXPECT_EQ(o.renderer, "null");
  EXPECT_EQ(o.audio, "sdl");
  // A name the script gets wrong is still an error, with the same list of known names.
  engine::Status bad = otgame::applyScriptOptions(o, {"--input", "mouse"}, commandLine);
  ASSERT_FALSE(bad);
  EXPECT_NE(bad.error().find("(known: sdl, scripted)"), std::string::npos) << bad.error();
}

// The help as one line per option: the explanation's wrapped lines joined again.
std::string unwrappedHelp() {
  std::string help = otgame::usage();
  // The width of the option column: two spaces of indent, then 22 characters such as "--renderer
  // NAME" and its padding. A change to the layout of usage() has to be matched here.
  const std::string continuation = "\n" + std::string(24, ' ');
  // After a replacement the search goes on from the same place, now a single space. An "example:"
  // line keeps its line break, so the position must be moved past it; otherwise find would return
  // the same match forever.
  for (auto at = help.find(continuation); at != std::string::npos; at = help.find(continuation, at))
    if (help.compare(at + continuation.size(), 8, "example:") == 0) at += continuation.size();
    else help.replace(at, continuation.size(), " ");
  return help;
}

// The expected lines end in a line break, so nothing may follow the default in an explanation.
// Joining the wrapped lines first keeps the test independent of where usage() breaks them.
TEST(PlayerBackendOptions, HelpListsEachBackendOptionWithItsNamesAndDefault) {
  const std::string help = unwrappedHelp();
  const std::string javaLine = "--java NAME           Java bridge backend: " + javaBackendList("|") + " (default simulated)\n";
  // The vector type is written out because the list mixes literals with a std::string, from which
  // no common element type can be deduced.
  for (const std::string& line : std::vector<std::string>{"--renderer NAME       renderer backend: sdl|sdl-accelerated|sdl-software|software|null (default sdl, headless software)\n",
                           "--input NAME          input backend: sdl|scripted (default sdl, headless scripted)\n",
                           "--audio NAME          audio backend: sdl|null (default sdl, headless null)\n",
                           javaLine,
                           "--dialogs NAME        native dialog backend: simulated (default simulated)\n"})
    EXPECT_NE(help.find(line), std::string::npos) << "missing: " << line << "in:\n" << help;
}

}  // namespace

// Looks at the value after both parsing and defaults, so the second check also shows that a typed
// --draw all isn't overwritten by the headless default.
TEST(PlayerDrawOption, HeadlessRunsDrawOnlyTheirScreenshotsUnlessAskedToDrawEveryFrame) {
  EXPECT_EQ(parsedWithDefaults({"--headless"}).draw, "screenshots");
  EXPECT_EQ(parsedWithDefaults({"--headless", "--draw", "all"}).draw, "all");
  auto bad = otgame::parseOptions({"--draw", "sometimes"});
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error(), "--draw: expected one of all, screenshots, got 'sometimes'");
}

namespace {

// The modes in the loop are the ones the error lists, in the same order; a new mode has to be
// added to both. The channel, unlike most text options here, isn't empty when left out but
// "default".
TEST(PlayerPluginOptions, AdsModesAndTheChannelParseAndAnUnknownModeNamesThemAll) {
  for (const char* mode : {"fill", "nofill", "fail", "nopermission", "none", "debug"})
    EXPECT_EQ(otgame::parseOptions({"--ads", mode}).value().ads, mode);
  auto bad = otgame::parseOptions({"--ads", "always"});
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error(), "--ads: expected one of fill, nofill, fail, nopermission, none, debug, got 'always'");
  EXPECT_EQ(otgame::parseOptions({}).value().channel, "default");
  EXPECT_EQ(otgame::parseOptions({"--channel", "oppo"}).value().channel, "oppo");
}

}  // namespace

namespace {

// What a command line sets, in one comparable line.
std::string summary(const PlayerOptions& o) {
  // Only what differs from the defaults is written, so an empty command line gives an empty
  // string. The order is fixed by this code, not by the arguments: --mouse --channel oppo --ads
  // none gives "ads=none channel=oppo mouse".
  std::string s;
  auto add = [&s](const std::string& field) { s += (s.empty() ? "" : " ") + field; };
  if (o.headless) add("headless");
  // Tests whether a count was given, not whether it is nonzero: --frames 0 has to show as
  // frames=0.
  if (o.frames) add("frames=" + std::to_string(*o.frames));
  // An exact comparison, which holds as long as the untouched default is this same float
  // expression. std::to_string writes six decimals, so 0.05 appears as 0.050000.
  if (o.dt != 1.0f / 60.0f) add("dt=" + std::to_string(o.dt));
  // A width of 0 means no size was given; the parser accepts nothing below 16.
  if (o.width) add("size=" + std::to_string(o.width) + "x" + std::to_string(o.height));
  // An empty string counts as not given. The first entry spells out std::pair so that the type of
  // the others follows from it. Draw mode and the input, audio, Java and dialog backends aren't
  // listed; the tests above check them.
  for (auto [name, value] : {std::pair{"scene", &o.scene}, {"level", &o.level}, {"resources", &o.resources},
                             {"data", &o.dataDir}, {"lang", &o.lang}, {"ads", &o.ads}, {"script", &o.script},
                             {"record", &o.record}, {"screenshot", &o.screenshot}, {"renderer", &o.renderer}})
    if (!value->empty()) add(std::string(name) + "=" + *value);
  if (o.channel != "default") add("channel=" + o.channel);
  if (o.mouse) add("mouse");
  if (o.logLevel) add(std::string("log=") + engine::logLevelName(*o.logLevel));
  if (o.help) add("help");
  if (o.version) add("version");
  return s;
}

// Parses without filling in the default backends, so a renderer appears only where it was named.
// Several cases sit on the limits that the error messages state: 0 and 1000000000 frames, a step
// of 1, a size of 16x8192. Both --option value and --option=value are covered.
TEST(PlayerOptionParser, GoodCommandLinesSetWhatTheySay) {
  struct Case {
    std::vector<std::string> args;
    std::string want;
  } cases[] = {
      {{}, ""},
      {{"--headless", "--frames", "0"}, "headless frames=0"},
      {{"--frames=1000000000", "--dt", "0.05"}, "frames=1000000000 dt=0.050000"},
      {{"--dt", "1"}, "dt=1.000000"},
      {{"--size", "1080x2340"}, "size=1080x2340"},
      {{"--size=16x8192"}, "size=16x8192"},
      {{"--scene", "StageScene", "--level", "s1"}, "scene=StageScene level=s1"},
      {{"--resources", "/opt/assets", "--data-dir", "/tmp/d"}, "resources=/opt/assets data=/tmp/d"},
      {{"--lang", "zh-hk"}, "lang=zh-hk"},
      {{"--lang", "jp", "--lang", "ko"}, "lang=ko"},  // the last one wins
      {{"--mouse", "--channel", "oppo", "--ads", "none"}, "ads=none channel=oppo mouse"},
      {{"--script", "a.script", "--record", "b.script", "--screenshot", "c.png"},
       "script=a.script record=b.script screenshot=c.png"},
      {{"--log-level", "debug"}, "log=debug"},
      {{"--log-level=error"}, "log=error"},
      {{"--renderer", "sdl-software"}, "renderer=sdl-software"},
      {{"-h"}, "help"},
      {{"--version"}, "version"},
  };
  for (const auto& c : cases) {
    std::string line;
    for (const auto& a : c.args) line += a + " ";
    auto parsed = otgame::parseOptions(c.args);
    ASSERT_TRUE(parsed) << line << ": " << parsed.error();
    EXPECT_EQ(summary(parsed.value()), c.want) << line;
  }
}

// The number cases are those a lenient conversion would let through: 1.5 or 1e3 cut to 1, nan and
// inf, twenty digits that overflow 64 bits. Names are case-sensitive, so EN is refused though en
// is known. A value missing at the end and an empty one get different messages.
TEST(PlayerOptionParser, BadCommandLinesNameTheOptionWhatIsWrongAndWhatWouldDo) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  } cases[] = {
      {{"--fast"}, "unknown option \"--fast\" (see otgame --help for the options)"},
      {{"Level1"}, "unexpected argument 'Level1': options start with -- (see otgame --help)"},
      {{"--frames"}, "--frames: needs a value, e.g. --frames 600"},
      {{"--frames", "-1"}, "--frames: expected a whole number of frames from 0 to 1000000000, got '-1'"},
      {{"--frames", "1.5"}, "--frames: expected a whole number of frames from 0 to 1000000000, got '1.5'"},
      {{"--frames", "1e3"}, "--frames: expected a whole number of frames from 0 to 1000000000, got '1e3'"},
      {{"--frames", "nan"}, "--frames: expected a whole number of frames from 0 to 1000000000, got 'nan'"},
      {{"--frames", "inf"}, "--frames: expected a whole number of frames from 0 to 1000000000, got 'inf'"},
      {{"--frames", "1e300"}, "--frames: expected a whole number of frames from 0 to 1000000000, got '1e300'"},
      {{"--frames", "99999999999999999999"},
       "--frames: expected a whole number of frames from 0 to 1000000000, got '99999999999999999999'"},
      {{"--dt", "nan"}, "--dt: expected a time step in seconds from 0.0001 to 1 such as 0.0166, got 'nan'"},
      {{"--dt", "inf"}, "--dt: expected a time step in seconds from 0.0001 to 1 such as 0.0166, got 'inf'"},
      {{"--dt", "1e-300"}, "--dt: expected a time step in seconds from 0.0001 to 1 such as 0.0166, got '1e-300'"},
      {{"--dt", "0"}, "--dt: expected a time step in seconds from 0.0001 to 1 such as 0.0166, got '0'"},
      {{"--dt", "2"}, "--dt: expected a time step in seconds from 0.0001 to 1 such as 0.0166, got '2'"},
      {{"--size", "nanxnan"}, "--size: expected WIDTHxHEIGHT such as 640x1136 (16 to 8192 pixels each), got 'nanxnan'"},
      {{"--size", "640"}, "--size: expected WIDTHxHEIGHT such as 640x1136 (16 to 8192 pixels each), got '640'"},
      {{"--size", "8x8"}, "--size: expected WIDTHxHEIGHT such as 640x1136 (16 to 8192 pixels each), got '8x8'"},
      {{"--size", "640x1136.5"}, "--size: expected WIDTHxHEIGHT such as 640x1136 (16 to 8192 pixels each), got '640x1136.5'"},
      {{"--lang", "fr"}, "--lang: expected one of zh-cn, zh-hk, jp, ko, en, got 'fr'"},
      {{"--lang", "EN"}, "--lang: expected one of zh-cn, zh-hk, jp, ko, en, got 'EN'"},
      {{"--log-level", "verbose"}, "--log-level: expected one of error, warning, info, debug, got 'verbose'"},
      {{"--scene="}, "--scene: expected a scene name such as StageScene, got an empty value"},
      {{"--screenshot", ""}, "--screenshot: expected a file to write, got an empty value"},
      {{"--headless=yes"}, "--headless: takes no value, got 'yes'"},
      // The first error stops the parse: nothing after it is read.
      {{"--size", "1x1", "--lang", "fr"}, "--size: expected WIDTHxHEIGHT such as 640x1136 (16 to 8192 pixels each), got '1x1'"},
  };
  for (const auto& c : cases) {
    auto parsed = otgame::parseOptions(c.args);
    ASSERT_FALSE(parsed) << c.args[0] << " was accepted";
    EXPECT_EQ(parsed.error(), c.error);
  }
}

// A new option needs its name added to this list, and an entry in usage() with an example that
// uses that option itself.
TEST(PlayerOptionParser, HelpExplainsEveryOptionWithAnExampleAndEndsWithExampleCommandLines) {
  const std::string help = otgame::usage();
  for (const char* option : {"--headless", "--renderer", "--size", "--frames", "--dt", "--scene", "--level", "--resources",
                             "--data-dir", "--lang", "--mouse", "--channel", "--ads", "--script", "--record",
                             "--screenshot", "--log-level", "--help", "--version", "--draw", "--report-first-frame",
                             "--input", "--audio", "--java", "--dialogs"}) {
    // The line break and two spaces match the option's own entry, not a mention of it in another
    // explanation.
    auto at = help.find(std::string("\n  ") + option);
    ASSERT_NE(at, std::string::npos) << option << " missing in:\n" << help;
    auto example = help.find("example: " + std::string(option), at);
    // Starts one past the entry, or it would find the entry itself. The example has to come before
    // this point, so a later option's text can't stand in for it. After the last option nothing is
    // found, and npos is larger than any position.
    auto next = help.find("\n  --", at + 1);
    EXPECT_TRUE(example != std::string::npos && example < next) << option << " has no example";
  }
  EXPECT_NE(help.find("\nExamples:\n  otgame"), std::string::npos);
  EXPECT_NE(help.find("Exit status: 0"), std::string::npos);
}

// The script's --lang zh-cn gives way to the typed en, while --level, which wasn't typed, is set.
// The expected text has level first because summary() writes it in that order.
TEST(PlayerOptionParser, AScriptsOptionLinesAreCheckedAsTheCommandLinesAre) {
  const std::vector<std::string> commandLine = {"--lang", "en"};
  PlayerOptions o = otgame::parseOptions(commandLine).value();
  // A script's value for an option the command line gave is not applied, and not an error.
  ASSERT_TRUE(otgame::applyScriptOptions(o, {"--lang", "zh-cn", "--level", "s1"}, commandLine));
  EXPECT_EQ(summary(o), "level=s1 lang=en");
  // The size wasn't typed, so the script's value is really checked, and the message is word for
  // word the command line's.
  engine::Status bad = otgame::applyScriptOptions(o, {"--size", "0x0"}, commandLine);
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error(), "--size: expected WIDTHxHEIGHT such as 640x1136 (16 to 8192 pixels each), got '0x0'");
}

}  // namespace
