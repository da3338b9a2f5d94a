/*
 * Resolves the parts of event data that need the event system or a raycaster: the selection and
 * the event cameras, each null without its source.
 */
#include "engine/pointer/event_data.h"

#include "engine/pointer/event_system.h"
#include "engine/pointer/raycaster.h"

namespace engine {

SceneObject* BaseEventData::selectedObject() const {
  return eventSystem_ ? eventSystem_->currentSelectedGameObject() : nullptr;
}

void BaseEventData::setSelectedObject(SceneObject* object) {
  if (eventSystem_) eventSystem_->setSelectedGameObject(object, this);
}

Camera* PointerEventData::enterEventCamera() const {
  return pointerCurrentRaycast.module ? pointerCurrentRaycast.module->eventCamera() : nullptr;
}

Camera* PointerEventData::pressEventCamera() const {
  return pointerPressRaycast.module ? pointerPressRaycast.module->eventCamera() : nullptr;
}

void PointerEventData::setPointerPress(SceneObject* object) {
  // Setting the same object again leaves lastPress alone. Going from A to null makes lastPress A;
  // setting B next makes it null.
  if (pointerPress == object) return;
  lastPress = pointerPress;
  pointerPress = object;
}

}  // namespace engine
