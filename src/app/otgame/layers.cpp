#include "layers.h"

#include <SDL.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "author_keys.h"
#include "core/director/ot_director.h"
#include "engine/anim/animator.h"
#include "engine/canvas/canvas_setup.h"
#include "engine/fsm/fsm_install.h"
#include "engine/input/input_setup.h"
#include "engine/java/java_bridge.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/platform/platform.h"
#include "engine/render/render_setup.h"
#include "engine/runtime/routine.h"
#include "engine/scene/project_settings.h"
#include "engine/scene/resources.h"
#include "engine/sound/sound.h"
#include "engine/tween/tween.h"
#include "game/flow/bn_plugin_sdk_util.h"
#include "sdk/ads_debug.h"
#include "sdk/simulated/simulated_plugin_install.h"
#include "ui/ot_native_dialogs.h"
#include "ui/ot_widgets_install.h"
#include "window_controls.h"
#ifdef OT_JAVA_BRIDGE_JNI
#include "engine/java/jni/jni_backend.h"
#endif

namespace otgame {

namespace {

// One subsystem the player starts: its name for messages and its install/uninstall pair.
struct Layer {
  std::string name;
  std::function<engine::Status()> install;
  std::function<void()> uninstall;
};

#ifdef OT_JAVA_BRIDGE_JNI
// "--java jni": the real VM, in builds that have one; registered before the options are read.
const bool jniBackendRegistered = (engine::java::jni::registerJniBackend(), true);
#endif

// The window's icon, in the assets folder (the installed desktop entry uses the same picture).
const char* const kWindowIcon = "Icon/otgame.svg";

// The layers up now, in start-up order.
std::vector<Layer> installed;

bool isSet(const char* variable) { return engine::platform::environmentValue(variable).has_value(); }

// Sound is left to the sound layer, which plays silently when no audio device opens. A window
// needs a display: without one SDL falls back to its offscreen driver, where the game would play
// unseen, so that is refused too unless SDL_VIDEODRIVER asked for it (tests use "dummy").
engine::Status startSdl() {
  std::string why;
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    why = SDL_GetError();
  } else {
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (isSet("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy")) return engine::Status::success();
    why = "SDL found only its " + driver + " video driver";
    SDL_Quit();
  }
  if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) why += "; DISPLAY is not set";
  return engine::Error{"no display to open the window on (" + why + "); --headless runs the game without one"};
}

void uninstallAll() {
  for (auto it = installed.rbegin(); it != installed.rend(); ++it) it->uninstall();
  installed.clear();
}

engine::Status installAll(std::vector<Layer> layers) {
  for (auto& layer : layers) {
    if (auto st = layer.install(); !st) {
      uninstallAll();
      return engine::Error{layer.name + ": " + st.error()};
    }
    installed.push_back(std::move(layer));
  }
  return engine::Status::success();
}

// In start-up order: each layer needs only those above it.
std::vector<Layer> layersFor(const PlayerOptions& o) {
  engine::RenderOptions render;
  render.backend = o.renderer;
  render.width = o.width;
  render.height = o.height;
  render.title = engine::ProjectSettings::current().productName;
  render.icon = (std::filesystem::path(engine::Resources::root()).parent_path() / kWindowIcon).string();
  render.drawOnlyForScreenshots = o.headless && o.draw == "screenshots";
  engine::InputOptions input;
  input.plainMouse = o.mouse;

  std::vector<Layer> layers;
  // Headless runs need no platform; a backend that does start SDL's part itself.
  if (!o.headless) layers.push_back({"display", startSdl, SDL_Quit});
  layers.push_back({"renderer", [render] { return engine::installRenderer(render); }, engine::uninstallRenderer});
  layers.push_back({"input", [name = o.input, input] { return engine::installInput(name, input); }, engine::uninstallInput});
  if (!o.headless) layers.push_back({"window controls", installWindowControls, uninstallWindowControls});
  layers.push_back({"canvas", engine::installCanvas, engine::uninstallCanvas});
  layers.push_back({"native dialogs", [name = o.dialogs] { return installNativeDialogs(name); }, uninstallNativeDialogs});
  layers.push_back({"tweens", engine::installTweens, engine::uninstallTweens});
  layers.push_back({"animation", engine::installAnimation, engine::uninstallAnimation});
  layers.push_back({"sound", [name = o.audio] { return engine::installSound(name); }, engine::uninstallSound});
  layers.push_back({"state machines", engine::installStateMachines, engine::uninstallStateMachines});
  layers.push_back({"Java bridge", [name = o.java] { return engine::installJavaBridge(name); }, engine::uninstallJavaBridge});
  OTSimulatedPluginOptions plugin;
  plugin.fill = simulatedAdsFillNamed(o.ads).value_or(OTSimulatedAdsFill::Fill);
  plugin.channel = o.channel;
  layers.push_back({"simulated plugin", [plugin] { return installSimulatedPlugin(plugin); }, uninstallSimulatedPlugin});
  // none and debug keep the plugin's ads side from starting (debug brings its own adapter).
  const bool adsSide = o.ads != "none" && o.ads != "debug";
  layers.push_back({"ads side", [adsSide] { BNPluginSDKUtil::AdsSideEnabled = adsSide; return engine::Status::success(); },
                    [] { BNPluginSDKUtil::AdsSideEnabled = true; }});
  layers.push_back({"director", installDirector, uninstallDirector});
  if (o.ads == "debug") layers.push_back({"debug ads", installAdsDebug, uninstallAdsDebug});
  layers.push_back({"author keys", installAuthorKeys, uninstallAuthorKeys});
  return layers;
}

}  // namespace

engine::Status installLayers(const PlayerOptions& o) { return installAll(layersFor(o)); }

engine::Status installLayersAfterBoot() {
  // The framework's scheduler exists once the director has booted.
  return installAll({{"widgets", installWidgets, uninstallWidgets}});
}

bool uninstallLayers(const PlayerOptions& o) {
  bool written = true;
  if (!o.screenshot.empty()) {
    if (auto st = engine::saveScreenshotAtExit(o.screenshot); !st) {
      engine::log::error("otgame: --screenshot " + o.screenshot + ": " + st.error());
      written = false;
    }
  }
  // Objects go while the renderer, the mixer and every registry they touch still exist, so no
  // destructor runs during the process's static teardown.
  engine::World::get().reset();
  engine::Routines::get().clear();
  engine::Resources::clearCache();
  uninstallAll();
  return written;
}

}  // namespace otgame
