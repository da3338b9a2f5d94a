/*
 * Adds the window's function keys and its background messages to the running engine. Installing
 * puts a hook into the frame loop and a pause listener into the input layer. The hook polls the
 * two keys, and the outcome of a screenshot it requests is logged from a callback. The two ids
 * kept here tie uninstalling to installing.
 */
#include "window_controls.h"

#include <filesystem>

#include "engine/input/input.h"
#include "engine/platform/log.h"
#include "engine/platform/platform.h"
#include "engine/render/render_setup.h"
#include "engine/render/render_system.h"
#include "engine/runtime/frame_loop.h"

namespace otgame {

namespace fs = std::filesystem;

namespace {

// The ids of the hook and the listener; 0 means not installed, so a second install adds nothing
// and a second uninstall removes nothing.
int hook = 0;
int pauseListener = 0;

void saveScreenshot() {
  const std::string folder = engine::platform::dataFolder() + "/screenshots";
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    engine::log::error("otgame: cannot save a screenshot: cannot make " + folder + ": " + ec.message());
    return;
  }
  // The callback below captures this path by value, since it may run after this function has
  // returned.
  const std::string file = engine::platform::unusedTimestampedPath(folder + "/otgame-", ".png");
  // The frame this one draws, as the player sees it.
  engine::RenderSystem::get().requestScreenshot(file, [file](const engine::Status& st) {
    if (st) engine::log::info("otgame: screenshot saved to " + file);
    else engine::log::error("otgame: cannot save the screenshot " + file + ": " + st.error());
  });
}

void handleKeys() {
  if (engine::Input::getKeyDown(engine::KeyCode::F11)) {
    if (auto st = engine::toggleFullscreen(); !st) engine::log::warning("otgame: F11: " + st.error());
  }
  if (engine::Input::getKeyDown(engine::KeyCode::F12)) saveScreenshot();
}

}  // namespace

engine::Status installWindowControls() {
  // After the behaviours' update: the keys of this frame are read, its render pass follows.
  if (!hook) hook = engine::FrameLoop::get().addHook(engine::FramePhase::Routines, "window controls", handleKeys);
  if (!pauseListener)
    pauseListener = engine::Input::addPauseListener([](bool paused) {
      engine::log::info(paused ? "otgame: the window is in the background: the game and its music pause"
                               : "otgame: the window is back: the game and its music go on");
    });
  return engine::Status::success();
}

void uninstallWindowControls() {
  if (hook) engine::FrameLoop::get().removeHook(hook);
  if (pauseListener) engine::Input::removePauseListener(pauseListener);
  // Back to 0, so that a later install registers both again.
  hook = pauseListener = 0;
}

}  // namespace otgame
