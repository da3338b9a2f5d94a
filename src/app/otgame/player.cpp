#include "player.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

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

int fail(const std::string& message) {
  engine::log::error(message);
  return 2;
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
        return 1;
      }
      if (!more && runner->finished() && !o.frames) break;
      if (frame > scriptFrameCap) {
        std::fprintf(stderr, "script failed: it did not finish within %ld frames\n", scriptFrameCap);
        return 1;
      }
    }
    loop.runFrame(o.dt);
    if (frame == 0) reportFirstFrame(o);
  }
  if (runner && !runner->finished() && o.frames)
    engine::log::warning("the script had not finished after " + std::to_string(*o.frames) + " frames");
  // otlevel walkthrough reports this count.
  if (runner) std::fprintf(stderr, "script: %ld frames\n", frame);
  return 0;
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
  while (!loop.quitRequested()) {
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
  return 0;
}

// With the layers installed: boots the framework, opens the first scene and runs the frames.
// Returns the exit status; the caller uninstalls the layers whatever happened.
int play(const PlayerOptions& o, const std::string& firstScene, std::optional<engine::Script>& script) {
  auto& loop = engine::FrameLoop::get();
  loop.runBootHooks();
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
      return fail("otgame: --level " + o.level + ": no such level in the level table (Configs/LevelCfg)");
    LevelManager::SP().CreateLevel(o.level);
  }

  if (auto st = startRecording(o); !st) return fail("otgame: " + st.error());
  int status = 0;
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
  if (!parsed) {
    std::fprintf(stderr, "otgame: %s\n", parsed.error().c_str());
    return 2;
  }
  PlayerOptions o = parsed.value();
  if (o.help) {
    std::fputs(usage().c_str(), stdout);
    return 0;
  }

  std::optional<engine::Script> script;
  if (!o.script.empty()) {
    auto s = engine::loadScript(o.script);
    if (!s) {
      std::fprintf(stderr, "otgame: %s\n", s.error().c_str());
      return 2;
    }
    if (auto st = applyScriptOptions(o, s.value().options, args); !st) {
      std::fprintf(stderr, "otgame: %s: %s\n", o.script.c_str(), st.error().c_str());
      return 2;
    }
    script = std::move(s).value();
    o.headless = true;  // scripts drive headless runs
  }
  chooseDefaultBackends(o);

  std::string assets = findAssets(o.resources, programDirectory());
  if (assets.empty()) {
    std::fprintf(stderr, "otgame: no assets folder found%s (it holds Resources/ and Scenes/)\n",
                 o.resources.empty() ? "" : (" at " + o.resources).c_str());
    return 2;
  }
  engine::Resources::setRoot(assets + "/Resources");
  engine::SceneManager::setSceneFolder(assets + "/Scenes");

  auto settings = engine::ProjectSettings::load();
  if (!settings) return fail("otgame: " + settings.error());
  engine::ProjectSettings::setCurrent(settings.value());
  const auto& ps = engine::ProjectSettings::current();
  if (o.version) {
    std::printf("%s %s\n", ps.productName.c_str(), ps.version.c_str());
    return 0;
  }

  engine::platform::setApplicationIdentity(ps.applicationIdentifier, ps.productName);
  if (!o.dataDir.empty()) engine::platform::setDataFolder(o.dataDir);
  if (!o.lang.empty()) engine::platform::setLanguageOverride(o.lang);
  engine::log::openFile(engine::platform::dataFolder() + "/otgame.log");
  engine::setSvgCacheFolder(engine::platform::dataFolder() + "/cache/svg");
  engine::log::info("otgame: " + ps.productName + " " + ps.version + ", assets " + assets + ", data " +
                    engine::platform::dataFolder());

  // Setup lines (unlock) write the progress the game then boots with.
  if (script) {
    if (auto st = engine::runScriptSetup(*script); !st) {
      std::fprintf(stderr, "script failed: %s\n", st.error().c_str());
      return 1;
    }
  }
  if (auto st = installLayers(o); !st) return fail("otgame: " + st.error());
  int status = play(o, ps.firstScene, script);
  auto svg = engine::svgCacheCounts();
  engine::log::info("otgame: SVG pictures: " + std::to_string(svg.fromCache) + " from the cache, " +
                    std::to_string(svg.rasterised) + " rasterised");
  uninstallLayers(o);
  engine::log::openFile("");
  return status;
}

}  // namespace otgame
