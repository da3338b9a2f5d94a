/*
 * On waking, hands its scene object to the controller registered for UIID, so registration must
 * come first.
 */
#include "ui/ot_ui_link.h"

#include "engine/platform/log.h"
#include "ui/ot_ui_manager.h"

void OTUILink::awake() {
  OTUIBaseCtrl* ctrl = OTUIMananger::SP().GetUICtrl(UIID);
  if (!ctrl) {
    engine::log::error("OTUILink on " + sceneObject()->path() + ": no controller is registered for UI " +
                       std::to_string(UIID));
    return;
  }
  ctrl->Link(sceneObject());
}
