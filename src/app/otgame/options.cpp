#include "options.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "engine/input/input_setup.h"
#include "engine/java/java_bridge.h"
#include "engine/platform/backend_table.h"
#include "engine/render/render_setup.h"
#include "engine/sound/sound.h"
#include "sdk/simulated/simulated_plugin_options.h"
#include "ui/ot_native_dialogs.h"

namespace otgame {

namespace {

// The options that pick a backend by name from a subsystem's table.
struct BackendOption {
  const char* option;
  const char* kind;  // the subsystem, as errors name it
  std::string PlayerOptions::*field;
  std::vector<std::string> (*names)();
  const char* windowDefault;
  const char* headlessDefault;
};

const BackendOption kBackendOptions[] = {
    {"--renderer", "renderer", &PlayerOptions::renderer, engine::rendererBackendNames, "sdl", "software"},
    {"--input", "input", &PlayerOptions::input, engine::inputBackendNames, "sdl", "scripted"},
    {"--audio", "audio", &PlayerOptions::audio, engine::audioBackendNames, "sdl", "null"},
    {"--java", "Java bridge", &PlayerOptions::java, engine::java::javaBackendNames, "simulated", "simulated"},
    {"--dialogs", "native dialog", &PlayerOptions::dialogs, nativeDialogBackendNames, "simulated", "simulated"},
};

const BackendOption* backendOption(const std::string& name) {
  for (const auto& b : kBackendOptions)
    if (name == b.option) return &b;
  return nullptr;
}

bool parseNumber(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return *end == '\0';
}

// Options that take a value.
const std::set<std::string> kValued = {"--frames", "--dt",     "--resources", "--data-dir", "--lang",
                                       "--scene",  "--script", "--screenshot", "--size",    "--level",
                                       "--ads",    "--record", "--draw",     "--channel"};

bool takesValue(const std::string& option) { return kValued.count(option) || backendOption(option); }

engine::Status apply(PlayerOptions& o, const std::string& name, const std::string& value) {
  auto bad = [&](const std::string& why) { return engine::Error{"option " + name + ": " + why}; };
  double n = 0;
  if (const BackendOption* b = backendOption(name)) {
    std::vector<std::string> names = b->names();
    if (std::find(names.begin(), names.end(), value) == names.end())
      return bad(engine::unknownBackendError(b->kind, value, names).message);
    o.*(b->field) = value;
  } else if (name == "--frames") {
    if (!parseNumber(value, n) || n < 0) return bad("expected a number of frames");
    o.frames = static_cast<long>(n);
  } else if (name == "--dt") {
    if (!parseNumber(value, n) || n <= 0 || n > 1) return bad("expected a step in seconds (0 < dt <= 1)");
    o.dt = static_cast<float>(n);
  } else if (name == "--size") {
    auto x = value.find('x');
    double w = 0, h = 0;
    if (x == std::string::npos || !parseNumber(value.substr(0, x), w) || !parseNumber(value.substr(x + 1), h) || w < 16 ||
        h < 16 || w > 8192 || h > 8192)
      return bad("expected WIDTHxHEIGHT in pixels, e.g. 640x1136");
    o.width = static_cast<int>(w);
    o.height = static_cast<int>(h);
  } else if (name == "--resources") o.resources = value;
  else if (name == "--data-dir") o.dataDir = value;
  else if (name == "--lang") o.lang = value;
  else if (name == "--scene") o.scene = value;
  else if (name == "--script") o.script = value;
  else if (name == "--screenshot") o.screenshot = value;
  else if (name == "--record") o.record = value;
  else if (name == "--level") o.level = value;
  else if (name == "--channel") o.channel = value;
  else if (name == "--ads") {
    std::vector<std::string> modes = simulatedAdsFillNames();
    modes.insert(modes.end(), {"none", "debug"});
    if (std::find(modes.begin(), modes.end(), value) == modes.end())
      return bad("expected one of " + engine::joinBackendNames(modes, ", "));
    o.ads = value;
  } else if (name == "--draw") {
    if (value != "all" && value != "screenshots") return bad("expected \"all\" or \"screenshots\"");
    o.draw = value;
  }
  return engine::Status::success();
}

engine::Status parseInto(PlayerOptions& o, const std::vector<std::string>& args, std::set<std::string>* seen) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string a = args[i];
    std::string value;
    bool hasValue = false;
    if (auto eq = a.find('='); a.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = a.substr(eq + 1);
      a = a.substr(0, eq);
      hasValue = true;
    }
    if (seen && seen->count(a)) {
      if (takesValue(a) && !hasValue) ++i;
      continue;  // the command line already set it
    }
    if (takesValue(a)) {
      if (!hasValue) {
        if (i + 1 >= args.size()) return engine::Error{"option " + a + ": needs a value"};
        value = args[++i];
      }
      if (auto st = apply(o, a, value); !st) return st;
    } else if (a == "--headless") o.headless = true;
    else if (a == "--mouse") o.mouse = true;
    else if (a == "--report-first-frame") o.reportFirstFrame = true;
    else if (a == "--help" || a == "-h") o.help = true;
    else if (a == "--version") o.version = true;
    else return engine::Error{"unknown option \"" + a + "\" (see --help)"};
  }
  return engine::Status::success();
}

}  // namespace

engine::Result<PlayerOptions> parseOptions(const std::vector<std::string>& args) {
  PlayerOptions o;
  if (auto st = parseInto(o, args, nullptr); !st) return engine::Error{st.error()};
  return o;
}

engine::Status applyScriptOptions(PlayerOptions& options, const std::vector<std::string>& scriptOptions,
                                  const std::vector<std::string>& commandLine) {
  std::set<std::string> seen;
  for (auto& a : commandLine)
    if (a.rfind("--", 0) == 0) seen.insert(a.substr(0, a.find('=')));
  return parseInto(options, scriptOptions, &seen);
}

void chooseDefaultBackends(PlayerOptions& o) {
  for (const auto& b : kBackendOptions)
    if ((o.*(b.field)).empty()) o.*(b.field) = o.headless ? b.headlessDefault : b.windowDefault;
}

std::string usage() {
  std::string backends;
  for (const auto& b : kBackendOptions) {
    std::string line = std::string("  ") + b.option + " NAME";
    line.resize(24, ' ');
    line += std::string(b.kind) + " backend: " + engine::joinBackendNames(b.names(), "|");
    if (std::string(b.windowDefault) == b.headlessDefault) line += std::string(" (default ") + b.windowDefault + ")";
    else line += std::string(" (default ") + b.windowDefault + ", headless " + b.headlessDefault + ")";
    backends += line + "\n";
  }
  return R"(usage: otgame [options]
  --headless            run without a window, with a fixed time step
  --frames N            headless: stop after N frames
  --dt SECONDS          headless: the fixed step (default 1/60)
  --script FILE         run a script of commands (taps, drags, expectations)
  --record FILE         record this session's input as a script
  --screenshot FILE     write what the screen shows to FILE (PNG) at exit
  --size WxH            window or headless image size; the game keeps its upright phone shape inside, between bars
  --scene NAME          open this scene instead of the first one
  --level ID            start straight into the level with this id
  --resources DIR       the assets folder (holding Resources/ and Scenes/)
  --data-dir DIR        where progress and logs are kept
  --lang CODE           the system language, e.g. en, zh-cn
  --mouse               plain mouse input instead of touch emulation
  --ads MODE            the simulated ad network: fill (default), nofill, fail, nopermission;
                        none: no ads at all; debug: every rewarded video counts as watched at once
  --channel NAME        the distribution channel the simulated plugin reports (default "default")
  --draw all|screenshots
                        headless: rasterise every frame, or only those a screenshot shows (default)
  --report-first-frame  print "first frame" on stdout once the first frame has run (start-up timing)
)" + backends + "  --help, --version\n";
}

}  // namespace otgame
