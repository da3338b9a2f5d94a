/*
 * Returns the engine's process-wide state to its start-up values in one fixed sequence: the world
 * and its routines, then the layers' uninstallers, then the plain global state left over.
 */
#include "engine/testing/engine_reset.h"

#include <optional>

#include "engine/anim/animator.h"
#include "engine/canvas/canvas_setup.h"
#include "engine/canvas/safe_area.h"
#include "engine/fsm/fsm_install.h"
#include "engine/fsm/fsm_variable.h"
#include "engine/input/input.h"
#include "engine/input/input_setup.h"
#include "engine/java/java_bridge.h"
#include "engine/object/world.h"
#include "engine/physics2d/physics2d.h"
#include "engine/platform/log.h"
#include "engine/platform/platform.h"
#include "engine/platform/screen.h"
#include "engine/render/render_setup.h"
#include "engine/render/svg_cache.h"
#include "engine/runtime/frame_loop.h"
#include "engine/runtime/routine.h"
#include "engine/runtime/time.h"
#include "engine/scene/project_settings.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "engine/sound/sound.h"
#include "engine/tween/tween.h"

namespace engine {

void resetEngineForTests() {
  // Objects first: destroying them ends their routines and tweens and takes them out of the
  // canvas, raycaster, collider, animator and event-system lists.
  World::get().reset();
  // Clears the routines still left once the objects are gone.
  Routines::get().clear();

  uninstallJavaBridge();
  uninstallStateMachines();
  // Also takes the mixer's pause listener off Input, so it runs while the input layer is still
  // installed.
  uninstallSound();
  uninstallAnimation();
  // Removes the frame hook first, then drops the remaining tweens without running their completion
  // callbacks.
  uninstallTweens();
  uninstallCanvas();
  uninstallInput();
  Physics2D::uninstall();
  uninstallRenderer();

  Input::resetDevice();
  Time::reset();
  FrameLoop::get().clearQuit();
  Resources::reset();
  resetSvgCache();
  SceneManager::reset();
  ProjectSettings::setCurrent({});
  // Assigns over the existing set, so references to the globals stay valid.
  FsmGlobals::variables() = FsmVariables();
  SafeArea::set(std::nullopt);
  Screen::reset();
  platform::resetServices();
  log::forgetWarningsOnce();
}

}  // namespace engine
