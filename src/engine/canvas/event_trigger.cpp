/*
 * Reads and writes trigger entries as JSON, and calls the bound entries and code listeners when an
 * event fires. Names and numbers in the data both end up as an EventTriggerType, which fire()
 * compares with each binding.
 */
#include "engine/canvas/event_trigger.h"

namespace engine {

namespace {
// Indexed by the enum's value, so the order must match EventTriggerType.
constexpr const char* kTypeNames[] = {"PointerEnter", "PointerExit", "PointerDown", "PointerUp", "PointerClick",
                                      "Drag", "Drop", "Scroll", "UpdateSelected", "Select", "Deselect", "Move",
                                      "InitializePotentialDrag", "BeginDrag", "EndDrag", "Submit", "Cancel"};
constexpr int kTypeCount = static_cast<int>(std::size(kTypeNames));
}  // namespace

Status FieldCodec<EventTriggerEntry>::read(const Json& j, EventTriggerEntry& out, FieldContext& ctx) {
  if (!j.is_object() || !j.contains("eventID")) return ctx.error("expected {\"eventID\": \"PointerClick\", \"callback\": [...]}");
  const Json& id = j["eventID"];
  int type = -1;
  // A number beyond an int must not wrap round to a valid type.
  if (id.is_number_integer() && !readWholeNumber(id, type, ctx)) type = -1;
  else if (id.is_string())
    for (int i = 0; i < kTypeCount; ++i)
      if (id.get<std::string>() == kTypeNames[i]) type = i;
  // Catches unknown names, out-of-range numbers and ids of another JSON type, which leave type at
  // -1.
  if (type < 0 || type >= kTypeCount) return ctx.error("unknown event type " + id.dump());
  out.eventID = static_cast<EventTriggerType>(type);
  // An entry without a callback is valid and leaves out.callback as it was.
  if (!j.contains("callback")) return Status::success();
  FieldContext::Scope scope(ctx, "callback");
  return FieldCodec<std::vector<PersistentCall>>::read(j["callback"], out.callback, ctx);
}

Json FieldCodec<EventTriggerEntry>::write(const EventTriggerEntry& e) {
  // Writes the name even if the data held a number: 4 comes back as "PointerClick".
  return Json{{"eventID", kTypeNames[static_cast<int>(e.eventID)]},
              {"callback", FieldCodec<std::vector<PersistentCall>>::write(e.callback)}};
}

int EventTrigger::addListener(EventTriggerType type, Listener fn) {
  listeners_.push_back({nextId_, type, std::move(fn)});
  return nextId_++;
}

void EventTrigger::removeListener(int id) {
  std::erase_if(listeners_, [id](const CodeListener& l) { return l.id == id; });
}

void EventTrigger::fire(EventTriggerType type, BaseEventData& data) {
  // Both lists are copied before calling, so a callback may add or remove bindings without
  // breaking the loop. A listener removed by another one still runs for the current event.
  auto entries = entries_;
  for (const auto& e : entries)
    if (e.eventID == type)
      for (const auto& call : e.callback) call.invoke({});
  auto listeners = listeners_;
  for (auto& l : listeners)
    if (l.type == type) l.fn(data);
}

}  // namespace engine
