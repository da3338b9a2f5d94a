#pragma once
// Pointer callbacks on a scene object: the pointer event system's click, down, enter, exit and
// up handlers turned into callback lists any code can subscribe to. As a raycast filter it can
// make a 2D scene object transparent to the pointer (RaycasetValid = false); UI elements are hit
// by their canvas's raycaster, which does not filter, so the flag does not affect them.
// Main thread.
#include "core/delegate.h"
#include "engine/object/component.h"
#include "engine/object/registry.h"
#include "engine/pointer/handlers.h"
#include "ui/ot_callback_list.h"
#include "ui/ot_raycast_filter.h"

class OTEventTriggerListener : public engine::Behaviour,
                               public engine::PointerClickHandler,
                               public engine::PointerDownHandler,
                               public engine::PointerEnterHandler,
                               public engine::PointerExitHandler,
                               public engine::PointerUpHandler,
                               public IOTRaycastFilter {
 public:
  // (the listener's own scene object, the pointer event data). Compared by target and function.
  using VoidDelegate1 = OTDelegate<void(engine::SceneObject* go, engine::PointerEventData& eventData)>;

  // The listener of the object, added (clickable, no callbacks) when it has none.
  static OTEventTriggerListener* Get(engine::SceneObject* go);

  OTCallbackList<VoidDelegate1> OnClick;
  OTCallbackList<VoidDelegate1> OnDown;
  OTCallbackList<VoidDelegate1> OnEnter;
  OTCallbackList<VoidDelegate1> OnExit;
  OTCallbackList<VoidDelegate1> OnUp;
  bool RaycasetValid = true;

  void onPointerClick(engine::PointerEventData& eventData) override { OnClick.invoke(sceneObject(), eventData); }
  void onPointerDown(engine::PointerEventData& eventData) override { OnDown.invoke(sceneObject(), eventData); }
  void onPointerEnter(engine::PointerEventData& eventData) override { OnEnter.invoke(sceneObject(), eventData); }
  void onPointerExit(engine::PointerEventData& eventData) override { OnExit.invoke(sceneObject(), eventData); }
  void onPointerUp(engine::PointerEventData& eventData) override { OnUp.invoke(sceneObject(), eventData); }
  bool IsRaycastValid() const override { return RaycasetValid; }

  static void reflect(engine::ClassBuilder<OTEventTriggerListener>& b) {
    b.field("RaycasetValid", &OTEventTriggerListener::RaycasetValid);
  }
};
