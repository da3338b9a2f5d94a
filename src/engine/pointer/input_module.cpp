/*
 * Turns touches and mouse state into pointer data that lasts from frame to frame, and sends enter,
 * exit, drag and deselect events from it. A frame's data is fetched first, which updates position
 * and delta and raycasts through the event system; processMove() and processDrag() then act on the
 * stored result. The data is kept by pointer id until clearSelection() drops it, so press and drag
 * state carries over between frames. Axis and base event data are single objects that are reused.
 */
#include "engine/pointer/input_module.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/pointer/handlers.h"

namespace engine {

// ---- BaseInputModule --------------------------------------------------------------------------

EventSystem* BaseInputModule::eventSystem() const { return getComponent<EventSystem>(); }

// This just refills the module list; the switch to another active module happens in
// EventSystem::update().
void BaseInputModule::onEnable() {
  if (EventSystem* es = eventSystem()) es->updateModules();
}

void BaseInputModule::onDisable() {
  if (EventSystem* es = eventSystem()) es->updateModules();
}

// Expects sorted results, so the first hit whose object still exists is the front one. Without
// such a hit the result is empty and isValid() is false.
RaycastResult BaseInputModule::findFirstRaycast(const std::vector<RaycastResult>& results) {
  for (const RaycastResult& r : results)
    if (r.gameObject) return r;
  return {};
}

// An object counts as its own ancestor: for a child and its parent the result is the parent. Null
// when either argument is null or the two share no ancestor.
SceneObject* BaseInputModule::findCommonRoot(SceneObject* a, SceneObject* b) {
  for (SceneObject* x = a; x; x = x->parent())
    for (SceneObject* y = b; y; y = y->parent())
      if (x == y) return x;
  return nullptr;
}

MoveDirection BaseInputModule::determineMoveDirection(float x, float y, float deadZone) {
  // Compares squared lengths: (0.3, 0.4) with a dead zone of 0.6 gives 0.25 < 0.36, hence None.
  // Equal components count as vertical, so (0.7, -0.7) is Down.
  if (x * x + y * y < deadZone * deadZone) return MoveDirection::None;
  if (std::fabs(x) > std::fabs(y)) return x > 0 ? MoveDirection::Right : MoveDirection::Left;
  return y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

void BaseInputModule::handlePointerExitAndEnter(PointerEventData& data, SceneObject* newEnter) {
  // No target, or the old one is gone: leave everything that was entered.
  if (!newEnter || !data.pointerEnter) {
    // Walks a copy because an exit handler may lead to changes in hovered. If the old object is
    // gone but there is a new one, the code continues below with no common root and enters the new
    // object's whole parent chain.
    auto hovered = data.hovered;
    for (auto& h : hovered) events::execute<PointerExitHandler>(h.get(), data, &PointerExitHandler::onPointerExit);
    data.hovered.clear();
    if (!newEnter) {
      data.pointerEnter = nullptr;
      return;
    }
  }
  if (data.pointerEnter == newEnter) return;
  SceneObject* commonRoot = findCommonRoot(data.pointerEnter.get(), newEnter);
  // An exit handler may destroy the new object; the Ref then becomes null and no enter events are
  // sent.
  Ref<SceneObject> newRef(newEnter);
  // Shared parents get neither event. Moving from button A to button B in one panel exits A and
  // enters B, while the panel stays in hovered.
  for (SceneObject* o = data.pointerEnter.get(); o && o != commonRoot; o = o->parent()) {
    events::execute<PointerExitHandler>(o, data, &PointerExitHandler::onPointerExit);
    std::erase(data.hovered, Ref<SceneObject>(o));
  }
  data.pointerEnter = newRef;
  for (SceneObject* o = newRef.get(); o && o != commonRoot; o = o->parent()) {
    events::execute<PointerEnterHandler>(o, data, &PointerEnterHandler::onPointerEnter);
    // Added whether or not an enter handler ran, so that a later exit reaches objects that
    // implement just the exit handler.
    data.hovered.emplace_back(o);
  }
}

// Returns the same object on each call, so a later call overwrites the values behind an earlier
// reference.
AxisEventData& BaseInputModule::getAxisEventData(float x, float y, float deadZone) {
  if (!axisData_) axisData_ = std::make_unique<AxisEventData>(eventSystem());
  axisData_->reset();
  axisData_->moveVector = {x, y};
  axisData_->moveDir = determineMoveDirection(x, y, deadZone);
  return *axisData_;
}

BaseEventData& BaseInputModule::getBaseEventData() {
  if (!baseData_) baseData_ = std::make_unique<BaseEventData>(eventSystem());
  baseData_->reset();
  return *baseData_;
}

// ---- PointerInputModule -----------------------------------------------------------------------

bool MouseState::anyPressesThisFrame() const {
  return left.pressedThisFrame() || right.pressedThisFrame() || middle.pressedThisFrame();
}

bool MouseState::anyReleasesThisFrame() const {
  return left.releasedThisFrame() || right.releasedThisFrame() || middle.releasedThisFrame();
}

PointerEventData* PointerInputModule::pointerData(int id) const {
  auto it = pointerData_.find(id);
  return it == pointerData_.end() ? nullptr : it->second.get();
}

// The data sits behind a unique_ptr, so a returned reference stays valid while other pointers are
// added. It ends when the entry is removed, as in clearSelection().
PointerEventData& PointerInputModule::getPointerData(int id, bool& created) {
  auto it = pointerData_.find(id);
  created = it == pointerData_.end();
  if (created) {
    auto d = std::make_unique<PointerEventData>(eventSystem());
    d->pointerId = id;
    it = pointerData_.emplace(id, std::move(d)).first;
  }
  return *it->second;
}

// Reads the object stored by the last enter/exit processing and does no new raycast; an id without
// data gives false.
bool PointerInputModule::isPointerOverGameObject(int pointerId) const {
  PointerEventData* d = pointerData(pointerId);
  return d && d->pointerEnter;
}

PointerEventData& PointerInputModule::getTouchPointerEventData(const Touch& touch, bool& pressed, bool& released) {
  bool created = false;
  PointerEventData& d = getPointerData(touch.fingerId, created);
  d.reset();
  // A finger without stored data counts as pressed in whatever phase it is, for example one still
  // down after clearSelection().
  pressed = created || touch.phase == TouchPhase::Began;
  released = touch.phase == TouchPhase::Canceled || touch.phase == TouchPhase::Ended;
  if (created) d.position = touch.position;
  // Needs the old position, so it comes before the overwrite: from (100, 200) to (104, 197) gives
  // (4, -3). A press has zero delta, so a jump from the previous touch is not taken for movement.
  d.delta = pressed ? Vec2{} : touch.position - d.position;
  d.position = touch.position;
  d.button = InputButton::Left;
  if (touch.phase == TouchPhase::Canceled) {
    d.pointerCurrentRaycast.clear();
  } else if (EventSystem* es = eventSystem()) {
    es->raycastAll(d, raycastResultCache_);
    d.pointerCurrentRaycast = findFirstRaycast(raycastResultCache_);
    raycastResultCache_.clear();
  }
  return d;
}

namespace {
FramePressState stateForMouseButton(int button) {
  bool pressed = Input::getMouseButtonDown(button), released = Input::getMouseButtonUp(button);
  // Both can happen within one frame; the combined state keeps a quick click from losing its press
  // or release. A button merely held down reports NotChanged.
  if (pressed && released) return FramePressState::PressedAndReleased;
  if (pressed) return FramePressState::Pressed;
  if (released) return FramePressState::Released;
  return FramePressState::NotChanged;
}

// The right and middle buttons see what the left one sees.
void copyPointerState(const PointerEventData& from, PointerEventData& to) {
  // Press and drag fields stay separate for each button. hovered is not copied either, so
  // clearSelection() does not repeat the left button's exits for the other two.
  to.position = from.position;
  to.delta = from.delta;
  to.scrollDelta = from.scrollDelta;
  to.pointerCurrentRaycast = from.pointerCurrentRaycast;
  to.pointerEnter = from.pointerEnter;
}
}  // namespace

MouseState PointerInputModule::getMousePointerEventData(int id) {
  (void)id;  // one mouse
  bool created = false;
  PointerEventData& left = getPointerData(kMouseLeftId, created);
  left.reset();
  Vec2 pos = Input::mousePosition();
  // Makes the first delta zero instead of a jump from the origin.
  if (created) left.position = pos;
  left.delta = pos - left.position;
  left.position = pos;
  left.scrollDelta = Input::mouseScrollDelta();
  left.button = InputButton::Left;
  if (EventSystem* es = eventSystem()) {
    es->raycastAll(left, raycastResultCache_);
    left.pointerCurrentRaycast = findFirstRaycast(raycastResultCache_);
    raycastResultCache_.clear();
  }
  PointerEventData& right = getPointerData(kMouseRightId, created);
  right.reset();
  copyPointerState(left, right);
  right.button = InputButton::Right;
  PointerEventData& middle = getPointerData(kMouseMiddleId, created);
  middle.reset();
  copyPointerState(left, middle);
  middle.button = InputButton::Middle;

  // The state points into the stored pointer data and must not be used after clearSelection().
  MouseState state;
  state.left = {stateForMouseButton(0), &left};
  state.right = {stateForMouseButton(1), &right};
  state.middle = {stateForMouseButton(2), &middle};
  return state;
}

void PointerInputModule::processMove(PointerEventData& data) {
  handlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject.get());
}

bool PointerInputModule::shouldStartDrag(Vec2 pressPos, Vec2 currentPos, float threshold, bool useDragThreshold) {
  if (!useDragThreshold) return true;
  Vec2 d = pressPos - currentPos;
  // Reaching the threshold is enough: with 10 pixels, a move of (6, 8) gives 36 + 64 = 100 and
  // starts the drag.
  return d.x * d.x + d.y * d.y >= threshold * threshold;
}

void PointerInputModule::processDrag(PointerEventData& data) {
  // A pointer at rest sends no drag events, even in the middle of a drag.
  if (!data.isPointerMoving() || !data.pointerDrag) return;
  EventSystem* es = eventSystem();
  float threshold = es ? static_cast<float>(es->pixelDragThreshold()) : 10.0f;
  if (!data.dragging && shouldStartDrag(data.pressPosition, data.position, threshold, data.useDragThreshold)) {
    events::execute<BeginDragHandler>(data.pointerDrag.get(), data, &BeginDragHandler::onBeginDrag);
    // Set after the event, so onBeginDrag still sees dragging as false.
    data.dragging = true;
  }
  if (!data.dragging) return;
  // A drag ends the press: the pressed object gets its up now and no click later.
  if (data.pointerPress != data.pointerDrag) {
    // When one object takes both press and drag, this is skipped and it stays eligible for a
    // click. In later drag frames pointerPress is already null, so no second up is sent and
    // lastPress is kept.
    events::execute<PointerUpHandler>(data.pointerPress.get(), data, &PointerUpHandler::onPointerUp);
    data.eligibleForClick = false;
    data.setPointerPress(nullptr);
    data.rawPointerPress = nullptr;
  }
  events::execute<DragHandler>(data.pointerDrag.get(), data, &DragHandler::onDrag);
}

void PointerInputModule::deselectIfSelectionChanged(SceneObject* currentOverGo, BaseEventData& data) {
  EventSystem* es = eventSystem();
  if (!es) return;
  // Searches up the parents, so pressing a label inside the selected button keeps the selection.
  // This method can clear the selection but does not select the new object.
  SceneObject* selectable = events::getEventHandler<SelectHandler>(currentOverGo);
  if (selectable != es->currentSelectedGameObject()) es->setSelectedGameObject(nullptr, &data);
}

void PointerInputModule::clearSelection() {
  BaseEventData& base = getBaseEventData();
  // The exits need hovered, so they go out before the data is dropped.
  for (auto& [id, d] : pointerData_) handlePointerExitAndEnter(*d, nullptr);
  pointerData_.clear();
  if (EventSystem* es = eventSystem()) es->setSelectedGameObject(nullptr, &base);
}

}  // namespace engine
