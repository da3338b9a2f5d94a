#pragma once
// How the platform's native dialogs (OTDialogManager) are seen on this machine, chosen by name at
// start-up from a table:
//   simulated  the simulated platform's dialogs, drawn in game over everything (ot_dialog_overlay.h)
// A platform whose Java side draws its own dialogs gets a view that draws nothing.
// Main thread.
#include <string>
#include <vector>

#include "engine/platform/result.h"

class NativeDialogView {
 public:
  virtual ~NativeDialogView() = default;
  virtual const char* name() const = 0;
  // Brings the drawing in step with the platform's open dialogs; called at the start of every
  // frame.
  virtual void sync() = 0;
};

// The views' names, in table order.
std::vector<std::string> nativeDialogBackendNames();

// Start-up, after installCanvas(): makes the named view current and syncs it at the start of
// every frame. An unknown name is an error listing the known ones (the current view stays).
// Calling it again replaces the view.
engine::Status installNativeDialogs(const std::string& backend = "simulated");
// Removes the hook and the view (and what it drew); nothing when not installed.
void uninstallNativeDialogs();
// The installed view, or nullptr.
NativeDialogView* currentNativeDialogView();
