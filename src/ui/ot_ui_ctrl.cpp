/*
 * Supplies the controller code that needs no view type: reading the UI id from event arguments,
 * and logging and destroying an object without the expected view.
 */
#include "ui/ot_ui_ctrl.h"

#include "engine/object/world.h"
#include "engine/platform/log.h"

std::optional<int> OTUIEventId(const OTEventArgs& args) {
  if (const int* id = OTEventArg<int>(args, 0)) return *id;
  return std::nullopt;
}

namespace ot_ui_detail {

void rejectView(engine::SceneObject* object, const OTUIVo& vo, const char* what) {
  engine::log::error("UI " + std::to_string(vo.UIID) + ": template \"" + vo.Url + "\": " + what);
  engine::destroyImmediate(object);
}

}  // namespace ot_ui_detail
