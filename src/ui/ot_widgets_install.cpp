#include "ui/ot_widgets_install.h"

#include "core/schedule.h"
#include "ui/drag_manager.h"

engine::Status installWidgets() {
  DragManager::SP().Init();
  return engine::Status::success();
}

// The drag manager's loop is its only entry on the scheduler.
void uninstallWidgets() { OTSchedule::SP().RemoveAllSchedule(&DragManager::SP()); }
