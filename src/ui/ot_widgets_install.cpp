#include "ui/ot_widgets_install.h"

#include "ui/drag_manager.h"

void installWidgets() { DragManager::SP().Init(); }
