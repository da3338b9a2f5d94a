#include "ui/ot_event_trigger_listener.h"

#include "engine/object/scene_object.h"

OT_REGISTER_CLASS(OTEventTriggerListener, "OTEventTriggerListener", "Behaviour");

OTEventTriggerListener* OTEventTriggerListener::Get(engine::SceneObject* go) {
  if (!go) return nullptr;
  if (auto* existing = go->getComponent<OTEventTriggerListener>()) return existing;
  return go->addComponent<OTEventTriggerListener>();
}
