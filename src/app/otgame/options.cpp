/*
 * Turns command-line words, and the option words of a script, into a PlayerOptions, and prints the
 * help from the same table that drives the parsing. Each table entry pairs its help texts with a
 * function that checks a value and stores it, so parseInto needs no knowledge of single options.
 * parseOptions runs first on the command line; applyScriptOptions may then fill in what that line
 * left unset. chooseDefaultBackends comes last, because it needs the final headless setting and
 * treats an empty backend name as not asked for.
 */
#include "options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <set>
#include <tuple>

#include "engine/input/input_setup.h"
#include "engine/java/java_bridge.h"
#include "engine/platform/backend_table.h"
#include "engine/render/render_setup.h"
#include "engine/sound/sound.h"
#include "sdk/simulated/simulated_plugin_options.h"
#include "ui/ot_native_dialogs.h"

namespace otgame {

// Both the --lang check and its help text read this list, so a language added here is accepted and
// shown at once.
const std::vector<std::string> kLanguages = {"zh-cn", "zh-hk", "jp", "ko", "en"};

namespace {

// Sets the option's field from its value; the error says what is wrong (the parser adds the
// option's name in front).
using Apply = std::function<engine::Status(PlayerOptions&, const std::string& value)>;

// parseInto tells a switch from an option with a value by whether the value label is empty, so an
// option that takes a value must have a label even if its help explains it.
struct OptionSpec {
  std::string name;     // "--size"
  std::string value;    // what the value is, for --help ("WxH"); empty for a switch
  std::string help;     // what it does
  std::string example;  // a use of it
  Apply apply;          // for a switch, called with ""
};

engine::Error expected(const std::string& what, const std::string& got) {
  return engine::Error{"expected " + what + ", got '" + got + "'"};
}

// The match is exact, case included, and the field keeps its old content when the value is
// refused.
engine::Status oneOf(const std::vector<std::string>& names, const std::string& value, std::string& field) {
  if (std::find(names.begin(), names.end(), value) == names.end())
    return expected("one of " + engine::joinBackendNames(names, ", "), value);
  field = value;
  return engine::Status::success();
}

// Whole decimal text into [lo, hi]: "1.5", "1e3", " 7", "inf" and "nan" are refused.
bool parseInteger(const std::string& text, long lo, long hi, long& out) {
  const char* end = text.data() + text.size();
  // from_chars stops at the first character that does not fit, so the whole text counts as a
  // number only if ptr reached the end: "1.5" stops at the dot. Empty text gives an error code. A
  // number outside [lo, hi] has already been written to out when false is returned, so callers
  // should pass a local variable.
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc{} && ptr == end && out >= lo && out <= hi;
}

// The returned function keeps the pointer what, not a copy of its text, so pass a string literal
// or something that lives as long as the table.
Apply text(std::string PlayerOptions::*field, const char* what) {
  return [field, what](PlayerOptions& o, const std::string& v) -> engine::Status {
    if (v.empty()) return engine::Error{std::string("expected ") + what + ", got an empty value"};
    o.*field = v;
    return engine::Status::success();
  };
}

// A switch can only turn its field on; there is no form that turns it off again.
Apply flag(bool PlayerOptions::*field) {
  return [field](PlayerOptions& o, const std::string&) {
    o.*field = true;
    return engine::Status::success();
  };
}

// The options that pick a backend by name from a subsystem's table.
struct BackendOption {
  const char* option;
  const char* kind;  // the subsystem, as errors name it
  std::string PlayerOptions::*field;
  // A function rather than a list, so the names are asked for when the help or a check needs them,
  // not while this table is being initialised.
  std::vector<std::string> (*names)();
  const char* windowDefault;
  const char* headlessDefault;
  const char* example;
};

// One row supplies the option, its check, its help and its defaults. The functions built in
// optionTable refer to these rows, which therefore have to live for the whole run.
const BackendOption kBackendOptions[] = {
    {"--renderer", "renderer", &PlayerOptions::renderer, engine::rendererBackendNames, "sdl", "software", "--renderer null"},
    {"--input", "input", &PlayerOptions::input, engine::inputBackendNames, "sdl", "scripted", "--input scripted"},
    {"--audio", "audio", &PlayerOptions::audio, engine::audioBackendNames, "sdl", "null", "--audio null"},
    {"--java", "Java bridge", &PlayerOptions::java, engine::java::javaBackendNames, "simulated", "simulated",
     "--java simulated"},
    {"--dialogs", "native dialog", &PlayerOptions::dialogs, nativeDialogBackendNames, "simulated", "simulated",
     "--dialogs simulated"},
};

std::string backendHelp(const BackendOption& b) {
  std::string help = std::string(b.kind) + " backend: " + engine::joinBackendNames(b.names(), "|");
  // Wrapping one side in std::string makes this compare the texts; two bare const char pointers
  // would compare addresses.
  if (std::string(b.windowDefault) == b.headlessDefault) return help + " (default " + b.windowDefault + ")";
  return help + " (default " + b.windowDefault + ", headless " + b.headlessDefault + ")";
}

// Used for both the help and the check of --ads, so the two cannot disagree about the accepted
// modes.
std::vector<std::string> adsModes() {
  std::vector<std::string> modes = simulatedAdsFillNames();
  modes.insert(modes.end(), {"none", "debug"});
  return modes;
}

// Every option, in --help order.
const std::vector<OptionSpec>& optionTable() {
  // Built once, on the first call, and constant afterwards, which is why findOption can hand out
  // pointers into it.
  static const std::vector<OptionSpec> table = [] {
    std::vector<OptionSpec> t = {
        {"--headless", "", "run without a window, with a fixed time step (a script implies it)",
         "--headless --frames 60", flag(&PlayerOptions::headless)},
        {"--frames", "N", "stop after N frames (0 to 1000000000); headless without a script: 1", "--frames 600",
         [](PlayerOptions& o, const std::string& v) -> engine::Status {
           // Parsed into a local so that a refused number never reaches o.frames, which stays
           // unset.
           long n = 0;
           if (!parseInteger(v, 0, 1000000000L, n)) return expected("a whole number of frames from 0 to 1000000000", v);
           o.frames = n;
           return engine::Status::success();
         }},
        {"--dt", "SECONDS", "headless: the fixed time step, from 0.0001 to 1 (default 1/60)", "--dt 0.05",
         [](PlayerOptions& o, const std::string& v) -> engine::Status {
           double s = 0;
           const char* end = v.data() + v.size();
           // from_chars also reads "inf" and "nan". NaN would slip through both range comparisons,
           // as each is false for it, so isfinite has to refuse it. A fraction such as "1/60"
           // fails because parsing stops at the slash.
           auto [ptr, ec] = std::from_chars(v.data(), end, s);
           // A step too small for the frame clock to advance would never end a walkthrough.
           if (ec != std::errc{} || ptr != end || !std::isfinite(s) || s < 0.0001 || s > 1)
             return expected("a time step in seconds from 0.0001 to 1 such as 0.0166", v);
           o.dt = static_cast<float>(s);
           return engine::Status::success();
         }},
        {"--size", "WxH", "the window's or the headless picture's size in pixels (16 to 8192 each); the game keeps its upright phone shape inside, between black bars",
         "--size 1080x2340",
         [](PlayerOptions& o, const std::string& v) -> engine::Status {
           auto size = engine::parseScreenSize(v);
           // Width and height are each checked before either is stored, so a refused size leaves
           // both fields as they were.
           auto inRange = [](int pixels) { return pixels >= 16 && pixels <= 8192; };
           if (!size || !inRange(size.value().first) || !inRange(size.value().second))
             return expected("WIDTHxHEIGHT such as 640x1136 (16 to 8192 pixels each)", v);
           std::tie(o.width, o.height) = size.value();
           return engine::Status::success();
         }},
        {"--scene", "NAME", "open this scene (assets/Scenes/NAME.json) instead of the first one", "--scene StageScene",
         text(&PlayerOptions::scene, "a scene name such as StageScene")},
        {"--level", "ID", "start straight into the level with this id of the level table", "--level s1",
         text(&PlayerOptions::level, "a level id such as s1")},
        {"--resources", "DIR", "the assets folder (holding Resources/ and Scenes/); default: next to the program, then the installed and the source tree's",
         "--resources ./assets", text(&PlayerOptions::resources, "a folder")},
        {"--data-dir", "DIR", "where progress, the log, screenshots and caches are kept (default $XDG_DATA_HOME/<application id>)",
         "--data-dir /tmp/fresh-save", text(&PlayerOptions::dataDir, "a folder")},
        {"--lang", "CODE", "the game's language: " + engine::joinBackendNames(kLanguages, "|") + " (default: the system's)",
         "--lang en",
         [](PlayerOptions& o, const std::string& v) { return oneOf(kLanguages, v, o.lang); }},
        {"--mouse", "", "plain mouse input instead of a touch screen driven by the left button", "--mouse",
         flag(&PlayerOptions::mouse)},
        {"--channel", "NAME", "the distribution channel the simulated plugin reports (default \"default\")",
         "--channel oppo", text(&PlayerOptions::channel, "a channel name such as default")},
        {"--ads", "MODE", "the simulated ad network: " + engine::joinBackendNames(adsModes(), "|") +
                              "; none: no ads at all; debug: every rewarded video counts as watched at once (default fill)",
         "--ads nofill", [](PlayerOptions& o, const std::string& v) { return oneOf(adsModes(), v, o.ads); }},
        {"--script", "FILE", "play a script of commands (taps, drags, expectations) headless; exit 1 when it fails",
         "--script tests/walkthroughs/Level1.script", text(&PlayerOptions::script, "a script file")},
        {"--record", "FILE", "record this session as a script that --script plays back", "--record session.script",
         text(&PlayerOptions::record, "a file to write")},
        {"--screenshot", "FILE", "write what the screen shows to FILE (PNG) at exit", "--screenshot shot.png",
         text(&PlayerOptions::screenshot, "a file to write")},
        {"--log-level", "LEVEL", "the lowest level of log lines on stderr: error|warning|info|debug (default info)",
         "--log-level warning",
         [](PlayerOptions& o, const std::string& v) -> engine::Status {
           // Matching against logLevelName keeps the accepted words the same as the names the log
           // itself uses.
           for (auto level : {engine::LogLevel::Error, engine::LogLevel::Warning, engine::LogLevel::Info, engine::LogLevel::Debug})
             if (v == engine::logLevelName(level)) {
               o.logLevel = level;
               return engine::Status::success();
             }
           return expected("one of error, warning, info, debug", v);
         }},
        {"--draw", "WHAT", "headless: rasterise every frame (all), or only those a screenshot shows (screenshots, the default)",
         "--draw all",
         [](PlayerOptions& o, const std::string& v) { return oneOf({"all", "screenshots"}, v, o.draw); }},
        {"--report-first-frame", "", "print \"first frame\" on stdout once the first frame has run (start-up timing)",
         "--report-first-frame", flag(&PlayerOptions::reportFirstFrame)},
    };
    // The reference b binds to an element of the static array, so capturing it by reference stays
    // valid after this loop ends.
    for (const BackendOption& b : kBackendOptions)
      t.push_back({b.option, "NAME", backendHelp(b), b.example,
                   [&b](PlayerOptions& o, const std::string& v) -> engine::Status {
                     std::vector<std::string> names = b.names();
                     if (std::find(names.begin(), names.end(), v) == names.end())
                       return engine::unknownBackendError(b.kind, v, names);
                     o.*(b.field) = v;
                     return engine::Status::success();
                   }});
    // Added after the backend rows so that these two close the help listing.
    t.push_back({"--help", "", "print this help and exit", "--help", flag(&PlayerOptions::help)});
    t.push_back({"--version", "", "print the product name and version and exit", "--version", flag(&PlayerOptions::version)});
    return t;
  }();
  return table;
}

// Matches whole names only, with no abbreviations, and gives nullptr for an unknown one. "-h" is
// the one short form.
const OptionSpec* findOption(const std::string& name) {
  if (name == "-h") return findOption("--help");
  for (const OptionSpec& spec : optionTable())
    if (spec.name == name) return &spec;
  return nullptr;
}

// Applies the words from left to right and stops at the first error, leaving the options before it
// already applied. A repeated option overwrites its earlier value, so the last one wins. seen
// holds the names to leave alone, or is null when nothing is to be skipped.
engine::Status parseInto(PlayerOptions& o, const std::vector<std::string>& args, std::set<std::string>* seen) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::string value;
    bool hasValue = false;
    // Splits at the first '=' only, so a value may contain further ones: "--size=640x1136" becomes
    // "--size" and "640x1136". hasValue tells "--scene=", an empty value, from "--scene", whose
    // value is the next word.
    if (auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
      hasValue = true;
    }
    const OptionSpec* spec = findOption(name);
    if (!spec) {
      if (name.rfind("-", 0) != 0)
        return engine::Error{"unexpected argument '" + name + "': options start with -- (see otgame --help)"};
      return engine::Error{"unknown option \"" + name + "\" (see otgame --help for the options)"};
    }
    const bool takesValue = !spec->value.empty();
    if (takesValue && !hasValue) {
      if (i + 1 >= args.size())
        return engine::Error{name + ": needs a value, e.g. " + spec->example};
      // Advancing i here keeps the loop from reading the value as an option of its own. The next
      // word is taken whatever it looks like, leading dashes included.
      value = args[++i];
    }
    if (!takesValue && hasValue) return engine::Error{name + ": takes no value, got '" + value + "'"};
    // Skipped only after its value has been consumed; done earlier, the value would be taken for
    // the next argument. An unknown name or a missing value is thus still reported for a skipped
    // option, but its value is not checked.
    if (seen && seen->count(name)) continue;  // the command line already set it
    if (auto st = spec->apply(o, value); !st) return engine::Error{name + ": " + st.error()};
  }
  return engine::Status::success();
}

const std::string kIndent(24, ' ');

// Help text broken at spaces into lines of at most 100 columns under the indent.
std::string wrapped(const std::string& text) {
  // The room left for text beside the indent: 100 - 24 = 76 columns.
  const std::size_t width = 100 - kIndent.size();
  std::string out;
  std::size_t lineStart = 0;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find(' ', at);
    if (end == std::string::npos) end = text.size();
    // lineStart lies behind the indent, so the difference counts text only, and the 1 is the space
    // before the word. With 70 characters on the line a 5-letter word still fits (76), while a
    // 6-letter one (77) moves down. A word longer than the width gets a line to itself, since an
    // empty line is never broken.
    if (out.size() > lineStart && out.size() - lineStart + 1 + (end - at) > width) {
      out += "\n" + kIndent;
      lineStart = out.size();
    } else if (!out.empty() && out.size() > lineStart) {
      out += ' ';
    }
    out += text.substr(at, end - at);
    // Steps over the space; after the last word this lies past the end and stops the loop.
    at = end + 1;
  }
  return out;
}

}  // namespace

engine::Result<PlayerOptions> parseOptions(const std::vector<std::string>& args) {
  PlayerOptions o;
  // On an error the half-filled options are dropped, so the caller gets either a complete set or
  // the message.
  if (auto st = parseInto(o, args, nullptr); !st) return engine::Error{st.error()};
  return o;
}

engine::Status applyScriptOptions(PlayerOptions& options, const std::vector<std::string>& scriptOptions,
                                  const std::vector<std::string>& commandLine) {
  std::set<std::string> seen;
  // Cuts "--size=640x1136" down to "--size", the form parseInto looks up; without an '=' substr
  // keeps the whole word. Names from the script are not added, so within a script the last of two
  // equal options wins.
  for (auto& a : commandLine)
    if (a.rfind("--", 0) == 0) seen.insert(a.substr(0, a.find('=')));
  return parseInto(options, scriptOptions, &seen);
}

// Touches empty fields only. With --headless --renderer null, the renderer stays null while input
// becomes scripted and audio null.
void chooseDefaultBackends(PlayerOptions& o) {
  for (const auto& b : kBackendOptions)
    if ((o.*(b.field)).empty()) o.*(b.field) = o.headless ? b.headlessDefault : b.windowDefault;
}

std::string usage() {
  std::string out =
      "usage: otgame [OPTION]...\n"
      "Plays the game in a window, or without one (--headless, --script) for tests and pictures.\n"
      "In a window: Escape is the back key, F11 switches fullscreen, F12 saves a screenshot into\n"
      "the data folder; for authors, F1 shows the debug overlay and F5 reloads the scene, its\n"
      "templates and the tables from disk.\n\n"
      "Options (a value may also follow '=': --size=640x1136):\n";
  for (const OptionSpec& spec : optionTable()) {
    // "  --size WxH" takes 12 columns and is padded to 24, where the help text starts. A head of
    // 24 or more would leave no gap, so its help begins on the next line instead.
    std::string line = "  " + spec.name + (spec.value.empty() ? "" : " " + spec.value);
    if (line.size() >= kIndent.size()) line += "\n" + kIndent;
    else line.resize(kIndent.size(), ' ');
    out += line + wrapped(spec.help) + "\n" + kIndent + "example: " + spec.example + "\n";
  }
  out +=
      "\nExit status: 0 success, 1 the run failed (a script's expectation, a scene that does not\n"
      "load, a layer that cannot start), 2 a command line that cannot be run as given.\n"
      "\nExamples:\n"
      "  otgame                                         play in a window\n"
      "  otgame --size 1080x2340 --lang en --mouse      a taller window, English, plain mouse\n"
      "  otgame --headless --level s1 --frames 120 --screenshot level1.png\n"
      "                                                 a picture of level 1 after two seconds\n"
      "  otgame --script tests/walkthroughs/Level1.script --data-dir /tmp/otgame-test\n"
      "                                                 play a walkthrough from a fresh data folder\n";
  return out;
}

}  // namespace otgame
