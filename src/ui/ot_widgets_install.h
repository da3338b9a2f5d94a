#pragma once
// Start-up of the widgets layer: starts the drag manager's per-frame loop on the scheduler (the
// director runs the scheduler at the end of every frame). The player calls it once at start-up,
// tests in their fixtures; calling it again changes nothing.
#include "engine/platform/result.h"

engine::Status installWidgets();
// Takes the drag manager's loop off the scheduler; nothing when not installed.
void uninstallWidgets();
