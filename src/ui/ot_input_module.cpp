#include "ui/ot_input_module.h"

#include "engine/input/input.h"
#include "engine/pointer/handlers.h"

#if defined(__ANDROID__)
bool OTInputModule::s_desktopFamily = false;
#else
bool OTInputModule::s_desktopFamily = true;
#endif

void OTInputModule::process() {
  if (m_Ban) return;
  DefaultInputModule::process();
}

// On a phone family the result is false without the engine's rule being asked.
bool OTInputModule::withoutFocus() const { return s_desktopFamily && DefaultInputModule::withoutFocus(); }

bool OTInputModule::continuesClickSequence(const engine::PointerEventData& data, const engine::SceneObject* pressed) const {
  return pressed == data.lastPress.get();
}

void OTInputModule::exitLiftedFinger(engine::PointerEventData& data) {
  // The event goes out while pointerEnter is still set, because the search for a handler starts
  // from that object. Clearing it and the hovered list afterwards leaves the kept pointer data
  // with nothing entered, while its other fields stay readable.
  engine::events::executeHierarchy<engine::PointerExitHandler>(data.pointerEnter.get(), data,
                                                               &engine::PointerExitHandler::onPointerExit);
  data.pointerEnter = nullptr;
  data.hovered.clear();
}

void OTInputModule::discardTouchData() {
  // Lifted fingers keep their data until no finger is down at all (see the header).
  if (engine::Input::touchCount() == 0 && !allPointerData().empty()) clearPointerData();
}
