#include "layers.h"

#include <SDL.h>

#include "core/director/ot_director.h"
#include "engine/anim/animator.h"
#include "engine/canvas/canvas_setup.h"
#include "engine/fsm/fsm_install.h"
#include "engine/input/input_setup.h"
#include "engine/object/world.h"
#include "engine/java/java_bridge.h"
#include "engine/platform/log.h"
#include "engine/pointer/pointer_script_commands.h"
#include "engine/render/render_setup.h"
#include "engine/runtime/routine.h"
#include "engine/scene/project_settings.h"
#include "engine/scene/resources.h"
#include "engine/sound/sound.h"
#include "engine/tween/tween.h"
#include "game/flow/script_commands.h"
#include "sdk/ads_debug.h"
#include "ui/ot_dialog_overlay.h"
#include "ui/ot_widgets_install.h"

namespace otgame {

engine::Status installLayers(const PlayerOptions& o) {
  if (!o.headless && SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_AUDIO) != 0)
    return engine::Error{std::string("cannot start SDL: ") + SDL_GetError()};

  engine::RenderOptions render;
  // Headless runs draw with the software renderer, so scripts can take screenshots.
  render.backend = o.headless ? engine::RenderBackendKind::Software : engine::RenderBackendKind::Window;
  render.width = o.width;
  render.height = o.height;
  render.title = engine::ProjectSettings::current().productName;
  if (auto st = engine::installRenderer(render); !st) return st;

  engine::InputOptions input;
  input.plainMouse = o.mouse;
  engine::installInput(o.headless ? engine::InputBackendKind::Scripted : engine::InputBackendKind::Sdl, input);
  engine::installPointerScriptCommands();
  engine::installCanvas();
  installNativeDialogOverlay();
  engine::installTweens();
  engine::installAnimation();
  engine::installSound(o.headless);
  if (auto st = engine::installStateMachines(); !st) return st;
  // The phone's native plugin and dialogs are simulated on the desktop.
  if (!engine::installJavaBridge("simulated")) return engine::Error{"cannot start the simulated native bridge"};

  installDirector();
  if (o.ads == "debug") installAdsDebug();
  return engine::Status::success();
}

void afterBoot(const PlayerOptions& /*options*/) {
  // The framework's scheduler exists once the director has booted.
  installWidgets();
  installGameScriptCommands();
}

void shutdownLayers(const PlayerOptions& o) {
  if (!o.screenshot.empty()) {
    if (auto st = engine::saveScreenshotAtExit(o.screenshot); !st) engine::log::error(st.error());
  }
  // Objects go while the renderer, the mixer and every registry they touch still exist, so no
  // destructor runs during the process's static teardown.
  engine::World::get().reset();
  engine::Routines::get().clear();
  engine::Resources::clearCache();
  engine::shutdownSound();
  engine::uninstallInput();
  engine::uninstallRenderer();
  if (!o.headless) SDL_Quit();
}

}  // namespace otgame
