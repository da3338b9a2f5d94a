#include "player.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "core/director/ot_director.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/platform/platform.h"
#include "engine/render/svg_cache.h"
#include "engine/runtime/frame_loop.h"
#include "engine/runtime/script.h"
#include "engine/runtime/time.h"
#include "engine/scene/project_settings.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "game/flow/level_manager.h"
#include "layers.h"
#include "recording.h"

#ifndef OT_SOURCE_ASSETS
#define OT_SOURCE_ASSETS ""
#endif

namespace otgame {

namespace fs = std::filesystem;

namespace {

std::string programDirectory() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string(".") : exe.parent_path().string();
}

bool isAssetsFolder(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(p / "Resources", ec) && fs::is_directory(p / "Scenes", ec);
}

// A run that started and then failed (a scene, a layer, the level table): logged, exit 1.
int fail(const std::string& message) {
  engine::log::error(message);
  return kExitFailed;
}

// A command line that cannot be run as given: said on stderr, exit 2.
int badUsage(const std::string& message) {
  std::fprintf(stderr, "otgame: %s\n", message.c_str());
  return kExitBadUsage;
}

void applyLogLevel(const PlayerOptions& o) {
  if (!o.logLevel) return;
  engine::log::setStderrLevel(*o.logLevel);
  // Debug lines are dropped everywhere unless asked for; the log file keeps info and up.
  if (*o.logLevel == engine::LogLevel::Debug) engine::log::setMinimumLevel(engine::LogLevel::Debug);
}

// --report-first-frame: a tool outside the process times the start-up by this line.
void reportFirstFrame(const PlayerOptions& o) {
  if (!o.reportFirstFrame) return;
  std::fputs("first frame\n", stdout);
  std::fflush(stdout);
}

// Runs the headless frames: the script (if any) is stepped before each frame.
int runHeadless(const PlayerOptions& o, engine::ScriptRunner* runner) {
  auto& loop = engine::FrameLoop::get();
  long limit = o.frames.value_or(runner ? 1L << 40 : 1);
  // A script that never finishes (a wait on a condition that never comes) is stopped by this.
  const long scriptFrameCap = 60L * 60 * 30;
  long frame = 0;
  for (; frame < limit && !loop.quitRequested(); ++frame) {
    if (runner) {
      bool more = runner->step();
      if (runner->failed()) {
        std::fprintf(stderr, "script failed: %s\nscript: %ld frames\n", runner->failure().c_str(), frame);
        return kExitFailed;
      }
      if (!more && runner->finished() && !o.frames) break;
      if (frame > scriptFrameCap) {
        std::fprintf(stderr, "script failed: it did not finish within %ld frames\n", scriptFrameCap);
        return kExitFailed;
      }
    }
    loop.runFrame(o.dt);
    if (frame == 0) reportFirstFrame(o);
  }
  if (runner && !runner->finished() && o.frames)
    engine::log::warning("the script had not finished after " + std::to_string(*o.frames) + " frames");
  // otlevel walkthrough reports this count.
  if (runner) std::fprintf(stderr, "script: %ld frames\n", frame);
  return kExitSuccess;
}

int runWindowed(const PlayerOptions& o) {
  // A recorded session steps fixed game time, as its headless replay will; the loop's pacing
  // keeps it in real time while the machine keeps up.
  const bool fixedStep = !o.record.empty();
  auto& loop = engine::FrameLoop::get();
  bool first = true;
  using clock = std::chrono::steady_clock;
  auto last = clock::now();
  const auto target = std::chrono::microseconds(16667);
  for (long frame = 0; !loop.quitRequested() && (!o.frames || frame < *o.frames); ++frame) {
    auto now = clock::now();
    float dt = std::chrono::duration<float>(now - last).count();
    last = now;
    // A long stall (a breakpoint, a suspended laptop) must not make game time jump.
    if (dt > 0.1f) dt = 0.1f;
    loop.runFrame(fixedStep ? o.dt : dt);
    if (first) reportFirstFrame(o);
    first = false;
    auto spent = clock::now() - now;
    if (spent < target) std::this_thread::sleep_for(target - spent);
  }
  return kExitSuccess;
}

// With the layers installed: boots the framework, opens the first scene and runs the frames.
// Returns the exit status; the caller uninstalls the layers whatever happened.
int play(const PlayerOptions& o, const std::string& firstScene, std::optional<engine::Script>& script) {
  auto& loop = engine::FrameLoop::get();
  loop.runBootHooks();
  // The director's log line already says why; the run must not go on and exit 0 without it.
  if (!directorBootError().empty()) return kExitFailed;
  if (auto st = installLayersAfterBoot(); !st) return fail("otgame: " + st.error());
  std::string first = o.scene.empty() ? firstScene : o.scene;
  if (first.empty()) return fail("otgame: no scene to open: set firstScene in ProjectSettings or pass --scene");
  // A scene named on the command line wins over one the start-up code asked for.
  if (!o.scene.empty()) engine::SceneManager::cancelPendingLoad();
  if (auto st = engine::SceneManager::loadSceneNow(first); !st) return fail("otgame: " + st.error());
  engine::SceneManager::setFallbackScene(first);
  // --level starts a level once start-up is done, the way level select does; its scene
  // replaces the first scene in the first frame.
  if (!o.level.empty()) {
    if (!LevelVoCfgMgr::SP().Has(o.level))
      return badUsage("--level: no level '" + o.level + "' in the level table (Configs/LevelCfg); level ids look like s1");
    LevelManager::SP().CreateLevel(o.level);
  }

  // An unwritable --record path is a bad option value: nothing was played.
  if (auto st = startRecording(o); !st) {
    engine::log::error("otgame: " + st.error());
    return kExitBadUsage;
  }
  int status = kExitSuccess;
  if (o.headless) {
    std::optional<engine::ScriptRunner> runner;
    if (script) runner.emplace(std::move(*script));
    status = runHeadless(o, runner ? &*runner : nullptr);
  } else {
    status = runWindowed(o);
  }
  stopRecording();
  engine::World::get().sendApplicationQuit();
  return status;
}

}  // namespace

std::string findAssets(const std::string& option, const std::string& programDir) {
  if (!option.empty()) return isAssetsFolder(option) ? option : "";
  for (fs::path candidate : {fs::path(programDir) / "assets", fs::path(programDir) / ".." / "share" / "otgame" / "assets",
                             fs::path(OT_SOURCE_ASSETS)}) {
    if (!candidate.empty() && isAssetsFolder(candidate)) return fs::weakly_canonical(candidate).string();
  }
  return "";
}

int runPlayer(const std::vector<std::string>& args) {
  auto parsed = parseOptions(args);
  if (!parsed) return badUsage(parsed.error());
  PlayerOptions o = parsed.value();
  if (o.help) {
    std::fputs(usage().c_str(), stdout);
    return kExitSuccess;
  }
  applyLogLevel(o);

  std::optional<engine::Script> script;
  if (!o.script.empty()) {
    std::error_code ec;
    if (fs::is_directory(o.script, ec))
      return badUsage("--script: '" + o.script + "' is a directory; pass a script file (.txt) in it");
    if (!fs::is_regular_file(o.script, ec)) return badUsage("--script: no script file '" + o.script + "'");
    auto s = engine::loadScript(o.script);
    // A script that does not read cannot run as given, like a bad option.
    if (!s) return badUsage(s.error());
    if (auto st = applyScriptOptions(o, s.value().options, args); !st) return badUsage(o.script + ": " + st.error());
    applyLogLevel(o);
    script = std::move(s).value();
    o.headless = true;  // scripts drive headless runs
  }
  chooseDefaultBackends(o);

  std::string assets = findAssets(o.resources, programDirectory());
  if (assets.empty() && !o.resources.empty())
    return badUsage("--resources: '" + o.resources + "' is no assets folder (it holds Resources/ and Scenes/)");
  if (assets.empty()) {
    std::fprintf(stderr, "otgame: no assets folder found next to the program, in its share/otgame or in the source "
                         "tree; pass --resources DIR\n");
    return kExitFailed;
  }
  engine::Resources::setRoot(assets + "/Resources");
  engine::SceneManager::setSceneFolder(assets + "/Scenes");

  auto settings = engine::ProjectSettings::load();
  if (!settings) return fail("otgame: " + settings.error());
  engine::ProjectSettings::setCurrent(settings.value());
  const auto& ps = engine::ProjectSettings::current();
  if (o.version) {
    std::printf("%s %s\n", ps.productName.c_str(), ps.version.c_str());
    return kExitSuccess;
  }

  engine::platform::setApplicationIdentity(ps.applicationIdentifier, ps.productName);
  if (!o.dataDir.empty()) engine::platform::setDataFolder(o.dataDir);
  if (!o.lang.empty()) engine::platform::setLanguageOverride(o.lang);
  if (auto st = engine::platform::prepareDataFolder(); !st) return fail("otgame: " + st.error());
  // The game plays on without its log file; the player must still learn where the lines went.
  if (auto st = engine::log::openFile(engine::platform::dataFolder() + "/otgame.log"); !st)
    engine::log::error("otgame: " + st.error() + "; the log goes to the standard error stream only");
  engine::setSvgCacheFolder(engine::platform::dataFolder() + "/cache/svg");
  engine::log::info("otgame: " + ps.productName + " " + ps.version + ", assets " + assets + ", data " +
                    engine::platform::dataFolder());

  // Setup lines (unlock) write the progress the game then boots with.
  if (script) {
    if (auto st = engine::runScriptSetup(*script); !st) {
      std::fprintf(stderr, "script failed: %s\n", st.error().c_str());
      return kExitFailed;
    }
  }
  if (auto st = installLayers(o); !st) return fail("otgame: " + st.error());
  int status = play(o, ps.firstScene, script);
  auto svg = engine::svgCacheCounts();
  engine::log::info("otgame: SVG pictures: " + std::to_string(svg.fromCache) + " from the cache, " +
                    std::to_string(svg.rasterised) + " rasterised");
  // A screenshot asked for and not written fails the run: a script relying on it must know.
  if (!uninstallLayers(o) && status == kExitSuccess) status = kExitFailed;
  engine::log::closeFile();
  return status;
}

}  // namespace otgame
