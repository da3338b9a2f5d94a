/*
 * Holds the one installed dialog view together with the frame hook that syncs it. Installing looks
 * the name up in a table of factory functions, replaces the view and adds a hook in the input
 * phase.
 */
#include "ui/ot_native_dialogs.h"

#include <memory>

#include "engine/platform/backend_table.h"
#include "engine/runtime/frame_loop.h"
#include "ui/ot_dialog_overlay.h"

namespace {

struct Installed {
  std::unique_ptr<NativeDialogView> view;
  int hookId = 0;
};

// Never destroyed: a view left installed at exit must not outlive the World it draws into.
Installed& installed() {
  static auto* state = new Installed();
  return *state;
}

using CreateView = std::unique_ptr<NativeDialogView> (*)();

const engine::BackendTable<CreateView>& views() {
  static const engine::BackendTable<CreateView> table("native dialog", {
      {"simulated", createInGameDialogOverlay},
  });
  return table;
}

}  // namespace

std::vector<std::string> nativeDialogBackendNames() { return views().names(); }

engine::Status installNativeDialogs(const std::string& backend) {
  auto create = views().find(backend);
  if (!create) return engine::Error{create.error()};
  // The name is resolved before this, so an unknown one leaves the current view in place. The old
  // view goes before the new one is created, so the two never exist together.
  uninstallNativeDialogs();
  installed().view = create.value()();
  installed().hookId =
      engine::FrameLoop::get().addHook(engine::FramePhase::Input, "native dialogs", [] { installed().view->sync(); });
  return engine::Status::success();
}

void uninstallNativeDialogs() {
  // The hook is removed before the view because its callback uses the view without a null check.
  // Id 0 means no hook.
  if (installed().hookId) engine::FrameLoop::get().removeHook(installed().hookId);
  installed().hookId = 0;
  installed().view.reset();
}

NativeDialogView* currentNativeDialogView() { return installed().view.get(); }
