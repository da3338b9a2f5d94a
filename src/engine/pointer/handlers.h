#pragma once
// Pointer and navigation handler interfaces, and their dispatch. A component receives an event
// by implementing the interface; dispatch goes to the components of one object that implement
// it and are active and enabled, or (the "hierarchy" forms) to the nearest such object walking
// up the parents. Handlers may destroy objects or change the hierarchy while they run.
#include <functional>

#include "engine/object/scene_object.h"
#include "engine/pointer/event_data.h"

namespace engine {

class EventSystemHandler {
 public:
  virtual ~EventSystemHandler() = default;
};

#define OT_POINTER_HANDLER(Name, method, DataType)       \
  class Name : public virtual EventSystemHandler {       \
   public:                                               \
    virtual void method(DataType& eventData) = 0;        \
  };

OT_POINTER_HANDLER(PointerEnterHandler, onPointerEnter, PointerEventData)
OT_POINTER_HANDLER(PointerExitHandler, onPointerExit, PointerEventData)
OT_POINTER_HANDLER(PointerDownHandler, onPointerDown, PointerEventData)
OT_POINTER_HANDLER(PointerUpHandler, onPointerUp, PointerEventData)
OT_POINTER_HANDLER(PointerClickHandler, onPointerClick, PointerEventData)
OT_POINTER_HANDLER(InitializePotentialDragHandler, onInitializePotentialDrag, PointerEventData)
OT_POINTER_HANDLER(BeginDragHandler, onBeginDrag, PointerEventData)
OT_POINTER_HANDLER(DragHandler, onDrag, PointerEventData)
OT_POINTER_HANDLER(EndDragHandler, onEndDrag, PointerEventData)
OT_POINTER_HANDLER(DropHandler, onDrop, PointerEventData)
OT_POINTER_HANDLER(ScrollHandler, onScroll, PointerEventData)
OT_POINTER_HANDLER(UpdateSelectedHandler, onUpdateSelected, BaseEventData)
OT_POINTER_HANDLER(SelectHandler, onSelect, BaseEventData)
OT_POINTER_HANDLER(DeselectHandler, onDeselect, BaseEventData)
OT_POINTER_HANDLER(MoveHandler, onMove, AxisEventData)
OT_POINTER_HANDLER(SubmitHandler, onSubmit, BaseEventData)
OT_POINTER_HANDLER(CancelHandler, onCancel, BaseEventData)
#undef OT_POINTER_HANDLER

namespace events {

// The handlers of type H on `object` that may receive events now (active and enabled).
template <class H>
std::vector<H*> handlersOn(const SceneObject* object) {
  std::vector<H*> out;
  if (!object || !object->activeInHierarchy()) return out;
  for (auto& c : object->components()) {
    auto* h = dynamic_cast<H*>(c.get());
    if (!h) continue;
    auto* b = dynamic_cast<Behaviour*>(c.get());
    if (b ? b->isActiveAndEnabled() : c->enabled()) out.push_back(h);
  }
  return out;
}

template <class H>
bool canHandle(const SceneObject* object) {
  return !handlersOn<H>(object).empty();
}

// Calls `fn` on every handler of type H on `object`; true when there was one. Handlers that
// are destroyed by an earlier one in the same call are skipped.
template <class H, class Data>
bool execute(SceneObject* object, Data& data, void (H::*fn)(Data&)) {
  auto list = handlersOn<H>(object);
  std::vector<Ref<Object>> alive;
  for (H* h : list) alive.emplace_back(dynamic_cast<Object*>(h));
  for (std::size_t i = 0; i < list.size(); ++i)
    if (alive[i]) (list[i]->*fn)(data);
  return !list.empty();
}

// The nearest object from `object` up its parents that has an H handler, or nullptr.
template <class H>
SceneObject* getEventHandler(SceneObject* object) {
  for (SceneObject* o = object; o; o = o->parent())
    if (canHandle<H>(o)) return o;
  return nullptr;
}

// Sends to the nearest handling object up the parents; returns that object (nullptr: none).
template <class H, class Data>
SceneObject* executeHierarchy(SceneObject* object, Data& data, void (H::*fn)(Data&)) {
  SceneObject* target = getEventHandler<H>(object);
  if (target) execute<H>(target, data, fn);
  return target;
}

}  // namespace events
}  // namespace engine
