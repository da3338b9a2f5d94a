/*
 * Finds or adds an object's listener, so repeated calls for one object share its callback lists.
 */
#include "ui/ot_event_trigger_listener.h"

#include "engine/object/scene_object.h"

OTEventTriggerListener* OTEventTriggerListener::Get(engine::SceneObject* go) {
  if (!go) return nullptr;
  if (auto* existing = go->getComponent<OTEventTriggerListener>()) return existing;
  return go->addComponent<OTEventTriggerListener>();
}
