/*
 * Funnels seventeen handler interfaces into one private fire(), each override adding only its
 * event type. Bindings come from two lists: entries_, filled from data or through triggers(), and
 * listeners_, filled by addListener(). Calls from data get no arguments, while code listeners
 * receive the event itself.
 */
#pragma once
// Receives every pointer and selection event on its object and calls what is bound to that
// event type: entries from data (event type and calls by method name) first, then listeners
// added by code. Data form:
//   "triggers": [ {"eventID": "PointerClick", "callback": [ {"target": {...}, "method": "M"} ]} ]
#include <functional>
#include <vector>

#include "engine/canvas/ui_event.h"
#include "engine/object/registry.h"
#include "engine/pointer/handlers.h"

namespace engine {

// The values index the name table in the source file and are accepted as numbers in data, where 7
// means Scroll. Inserting or reordering values would change the meaning of such data, so a new
// type belongs at the end, with its name added to the table.
enum class EventTriggerType {
  PointerEnter = 0, PointerExit, PointerDown, PointerUp, PointerClick, Drag, Drop, Scroll, UpdateSelected,
  Select, Deselect, Move, InitializePotentialDrag, BeginDrag, EndDrag, Submit, Cancel
};

// One event type with the calls it makes. Several entries may share a type; their calls then run
// in list order.
struct EventTriggerEntry {
  EventTriggerType eventID = EventTriggerType::PointerClick;
  std::vector<PersistentCall> callback;
};

// Lets the "triggers" field be read and written as a vector of entries.
template <>
struct FieldCodec<EventTriggerEntry> {
  static Status read(const Json& j, EventTriggerEntry& out, FieldContext& ctx);
  static Json write(const EventTriggerEntry& e);
};

// Handles these events whether or not something is bound to them; with no match, fire() calls
// nothing.
class EventTrigger : public Behaviour,
                     public PointerEnterHandler, public PointerExitHandler, public PointerDownHandler,
                     public PointerUpHandler, public PointerClickHandler, public DragHandler, public DropHandler,
                     public ScrollHandler, public UpdateSelectedHandler, public SelectHandler,
                     public DeselectHandler, public MoveHandler, public InitializePotentialDragHandler,
                     public BeginDragHandler, public EndDragHandler, public SubmitHandler, public CancelHandler {
 public:
  static void reflect(ClassBuilder<EventTrigger>& b) { b.field("triggers", &EventTrigger::entries_); }

  using Listener = std::function<void(BaseEventData&)>;
  // Returns an id for removeListener.
  int addListener(EventTriggerType type, Listener fn);
  // An unknown or already removed id is ignored.
  void removeListener(int id);
  // The live list, open to changes; an edit made while an event is firing takes effect from the
  // next event.
  std::vector<EventTriggerEntry>& triggers() { return entries_; }

  // The data is passed on by reference as its base type, so a listener that needs pointer details
  // must cast it back to PointerEventData.
  void onPointerEnter(PointerEventData& d) override { fire(EventTriggerType::PointerEnter, d); }
  void onPointerExit(PointerEventData& d) override { fire(EventTriggerType::PointerExit, d); }
  void onPointerDown(PointerEventData& d) override { fire(EventTriggerType::PointerDown, d); }
  void onPointerUp(PointerEventData& d) override { fire(EventTriggerType::PointerUp, d); }
  void onPointerClick(PointerEventData& d) override { fire(EventTriggerType::PointerClick, d); }
  void onDrag(PointerEventData& d) override { fire(EventTriggerType::Drag, d); }
  void onDrop(PointerEventData& d) override { fire(EventTriggerType::Drop, d); }
  void onScroll(PointerEventData& d) override { fire(EventTriggerType::Scroll, d); }
  void onUpdateSelected(BaseEventData& d) override { fire(EventTriggerType::UpdateSelected, d); }
  void onSelect(BaseEventData& d) override { fire(EventTriggerType::Select, d); }
  void onDeselect(BaseEventData& d) override { fire(EventTriggerType::Deselect, d); }
  // The data here is an AxisEventData, so a Move listener casts to that rather than to
  // PointerEventData.
  void onMove(AxisEventData& d) override { fire(EventTriggerType::Move, d); }
  void onInitializePotentialDrag(PointerEventData& d) override { fire(EventTriggerType::InitializePotentialDrag, d); }
  void onBeginDrag(PointerEventData& d) override { fire(EventTriggerType::BeginDrag, d); }
  void onEndDrag(PointerEventData& d) override { fire(EventTriggerType::EndDrag, d); }
  void onSubmit(BaseEventData& d) override { fire(EventTriggerType::Submit, d); }
  void onCancel(BaseEventData& d) override { fire(EventTriggerType::Cancel, d); }

 private:
  void fire(EventTriggerType type, BaseEventData& data);
  struct CodeListener {
    int id;
    EventTriggerType type;
    Listener fn;
  };
  std::vector<EventTriggerEntry> entries_;
  std::vector<CodeListener> listeners_;
  // Only counts up from 1, so 0 is never handed out and can stand for "no listener" in calling
  // code.
  int nextId_ = 1;
};

}  // namespace engine
