/*
 * Polls two keys from a hook in the frame loop's input phase, toggling the debug overlay or
 * turning a hot reload's report into an overlay message.
 */
#include "author_keys.h"

#include "debug_overlay.h"
#include "engine/input/input.h"
#include "engine/runtime/frame_loop.h"
#include "hot_reload.h"

namespace otgame {

namespace {

// Zero means not installed, which makes repeated installs and uninstalls harmless no-ops.
int hook = 0;

void reloadAndReport() {
  ReloadReport report = hotReload();
  std::vector<std::string> lines;
  if (report.restarted) {
    lines.push_back("Reloaded " + report.scene);
  } else {
    lines.push_back("Reload failed: " + report.scene + " keeps running as it was");
  }
  lines.insert(lines.end(), report.problems.begin(), report.problems.end());
  // A restarted scene can still report problems; its message then stays 15 s, not 3.
  DebugOverlay::showMessage(std::move(lines), !report.problems.empty());
}

void readKeys() {
  if (engine::Input::getKeyDown(engine::KeyCode::F1)) DebugOverlay::toggle();
  if (engine::Input::getKeyDown(engine::KeyCode::F5)) reloadAndReport();
}

}  // namespace

engine::Status installAuthorKeys() {
  if (hook) return engine::Status::success();
  // Comes before the hook, so a failure here leaves nothing registered.
  if (auto st = DebugOverlay::install(); !st) return st;
  hook = engine::FrameLoop::get().addHook(engine::FramePhase::Input, "author keys", readKeys);
  return engine::Status::success();
}

void uninstallAuthorKeys() {
  if (!hook) return;
  engine::FrameLoop::get().removeHook(hook);
  hook = 0;
  DebugOverlay::uninstall();
}

}  // namespace otgame
