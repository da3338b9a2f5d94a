#pragma once
// Command line of the player. Scripts may add options with "option" lines; the command line wins.
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/log.h"
#include "engine/platform/result.h"

namespace otgame {

// Exit statuses scripts can rely on.
constexpr int kExitSuccess = 0;
constexpr int kExitFailed = 1;    // the run failed: a script's expectation, a scene that does not load
constexpr int kExitBadUsage = 2;  // the command line cannot be run as given

struct PlayerOptions {
  bool headless = false;
  std::optional<long> frames;     // stop after this many frames (a window too)
  float dt = 1.0f / 60.0f;        // headless fixed step
  std::string resources;          // the assets folder (holding Resources/ and Scenes/)
  std::string dataDir;
  std::string lang;               // one of kLanguages, "" for the system's
  std::string scene;
  std::string script;
  std::string screenshot;         // written at exit
  std::string record;             // record the session as a script
  int width = 0, height = 0;      // --size WxH
  bool mouse = false;             // plain mouse input instead of touch emulation
  std::string level;              // start straight into a level (game layer)
  std::string ads;                // how the simulated ad network answers ("" is fill), or none/debug
  std::string channel = "default";  // the channel the simulated plugin reports
  // headless: "screenshots" rasterises only the frames a screenshot shows (the default), "all"
  // every frame, as a window does (to time the renderer).
  std::string draw = "screenshots";
  bool reportFirstFrame = false;  // print "first frame" on stdout once the first frame ran
  std::optional<engine::LogLevel> logLevel;  // the lowest level written to stderr
  // Backends by name, checked against their tables when parsed; "" until
  // chooseDefaultBackends() picks the run's defaults (a window or headless).
  std::string renderer;           // --renderer
  std::string input;              // --input
  std::string audio;              // --audio
  std::string java;               // --java
  std::string dialogs;            // --dialogs (how the native dialogs are seen)
  bool help = false;
  bool version = false;
};

// The languages the game has texts for, as --lang takes them.
extern const std::vector<std::string> kLanguages;

// Parses argv (without the program name). An error names the option, says what is wrong and
// what would do, e.g. "--size: expected WIDTHxHEIGHT such as 640x1136, got 'nanxnan'".
engine::Result<PlayerOptions> parseOptions(const std::vector<std::string>& args);
// Applies words from a script's option lines to options not given on the command line.
engine::Status applyScriptOptions(PlayerOptions& options, const std::vector<std::string>& scriptOptions,
                                  const std::vector<std::string>& commandLine);
// Fills the backends not asked for: a window gets the sdl renderer, input and mixer, a headless
// run the software renderer (scripts take screenshots), scripted input and the null mixer; both
// the simulated Java bridge and dialogs. Call once `headless` is final.
void chooseDefaultBackends(PlayerOptions& options);
// The --help text: every option with what it does and an example, then example command lines.
std::string usage();

}  // namespace otgame
