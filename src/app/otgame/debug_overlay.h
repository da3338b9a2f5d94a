#pragma once
// The authors' debug overlay (F1) and the banner that reports a hot reload: a small dark
// translucent panel drawn over everything the game draws, in the window and in screenshots
// alike, sized from the screen so that it reads at every window size. The panel shows the frame
// time and frames per second (smoothed), the active scene, the object under the pointer with its
// path (what the pointer's raycast hits first: UI, then 2D colliders) and the state of every
// running state machine. Main thread.
#include <string>
#include <vector>

#include "engine/platform/result.h"

namespace otgame {

class DebugOverlay {
 public:
  // Draws from now on (the panel once toggled on, the banner while it has a message).
  static engine::Status install();
  static void uninstall();

  static void toggle();
  static bool visible();

  // A message at the top of the screen, above the panel, shown whether the panel is or not. An
  // error stays for 15 s (or until the next message), other messages for 3 s.
  static void showMessage(std::vector<std::string> lines, bool error);

  // What was drawn in the last frame, one entry a line (tests read them).
  static const std::vector<std::string>& panelLines();
  static const std::vector<std::string>& messageLines();
};

}  // namespace otgame
