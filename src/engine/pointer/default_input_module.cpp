/*
 * Turns mouse, touch and navigation input into events on scene objects. process() first offers the
 * selected object an update event, then sends move or submit and cancel, then handles either
 * touches or the mouse. Pointer state is kept in PointerEventData, which processPress() uses to
 * tie a release to the press before it. updateModule() records the mouse positions that
 * shouldActivateModule() compares. Without focus, updating, activation and processing do nothing.
 */
#include "engine/pointer/default_input_module.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/pointer/handlers.h"
#include "engine/runtime/time.h"

namespace engine {

namespace {
constexpr double kMultiClickSeconds = 0.3;
constexpr float kMoveDeadZone = 0.6f;

bool nearlyZero(float v) { return std::fabs(v) < 1e-6f; }
}  // namespace

// ---- Hooks ------------------------------------------------------------------------------------

bool DefaultInputModule::withoutFocus() const {
  const EventSystem* es = eventSystem();
  // The event system's own focus state decides; the application's counts only when there is no
  // event system.
  return es ? !es->isFocused() : !Input::applicationFocused();
}

bool DefaultInputModule::continuesClickSequence(const PointerEventData& data, const SceneObject* pressed) const {
  return pressed && pressed == data.lastPress.get();
}

void DefaultInputModule::exitLiftedFinger(PointerEventData& data) { handlePointerExitAndEnter(data, nullptr); }

// Runs after processTouchEvents(), whose release step still needs the data. Fingers that are still
// down keep theirs, since press and drag state has to last across frames.
void DefaultInputModule::discardTouchData() {
  for (const Touch& touch : Input::touches())
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) removePointerData(touch.fingerId);
}

// ---- The event system's contract --------------------------------------------------------------

void DefaultInputModule::updateModule() {
  if (withoutFocus()) return;
  lastMousePosition_ = mousePosition_;
  mousePosition_ = Input::mousePosition();
}

bool DefaultInputModule::isModuleSupported() const {
  return forceModuleActive_ || Input::mousePresent() || Input::touchSupported();
}

bool DefaultInputModule::shouldActivateModule() const {
  if (!BaseInputModule::shouldActivateModule()) return false;
  Vec2 moved = mousePosition_ - lastMousePosition_;
  return forceModuleActive_ || Input::getButtonDown(submitButton_) || Input::getButtonDown(cancelButton_) ||
         !nearlyZero(Input::getAxisRaw(horizontalAxis_)) || !nearlyZero(Input::getAxisRaw(verticalAxis_)) ||
         moved.x * moved.x + moved.y * moved.y > 0 || Input::getMouseButtonDown(0) || Input::touchCount() > 0;
}

void DefaultInputModule::activateModule() {
  if (withoutFocus()) return;
  // Both positions are set equal, so that movement from before the activation is not taken for new
  // movement.
  mousePosition_ = lastMousePosition_ = Input::mousePosition();
  EventSystem* es = eventSystem();
  if (!es) return;
  SceneObject* toSelect = es->currentSelectedGameObject();
  if (!toSelect) toSelect = es->firstSelectedGameObject();
  es->setSelectedGameObject(toSelect, &getBaseEventData());
}

void DefaultInputModule::deactivateModule() { clearSelection(); }

void DefaultInputModule::process() {
  if (withoutFocus()) return;
  bool used = sendUpdateEventToSelectedObject();
  const EventSystem* es = eventSystem();
  // The order matters: an object that used the update event blocks navigation, and a used move
  // blocks submit and cancel for this frame.
  if (es && es->sendNavigationEvents() && !used && !sendMoveEventToSelectedObject()) sendSubmitEventToSelectedObject();
  // A touch device is driven by touches only, a device without touch by the mouse only.
  if (Input::touchSupported()) {
    processTouchEvents();
    discardTouchData();
  } else if (Input::mousePresent()) {
    processMouseEvent();
  }
}

// ---- Pointer steps ----------------------------------------------------------------------------

void DefaultInputModule::processTouchEvents() {
  for (const Touch& touch : Input::touches()) {
    if (touch.type == TouchType::Indirect) continue;
    bool pressed = false, released = false;
    PointerEventData& data = getTouchPointerEventData(touch, pressed, released);
    processPress(data, pressed, released, true);
    // processPress() has already handled the exit of a lifted finger; processing a move afterwards
    // could make it enter an object again.
    if (!released) {
      processMove(data);
      processDrag(data);
    }
  }
}

void DefaultInputModule::processMouseEvent(int id) {
  MouseState mouse = getMousePointerEventData(id);
  PointerEventData& left = *mouse.left.buttonData;
  currentFocusedObject_ = left.pointerCurrentRaycast.gameObject;
  processPress(left, mouse.left.pressedThisFrame(), mouse.left.releasedThisFrame(), false);
  processMove(left);
  processDrag(left);
  // Hover and scrolling follow the left button's data alone, so these two buttons get no
  // processMove() call.
  for (MouseButtonEventData* b : {&mouse.right, &mouse.middle}) {
    processPress(*b->buttonData, b->pressedThisFrame(), b->releasedThisFrame(), false);
    processDrag(*b->buttonData);
  }
  if (!nearlyZero(left.scrollDelta.x * left.scrollDelta.x + left.scrollDelta.y * left.scrollDelta.y)) {
    SceneObject* target = events::getEventHandler<ScrollHandler>(left.pointerCurrentRaycast.gameObject.get());
    events::executeHierarchy<ScrollHandler>(target, left, &ScrollHandler::onScroll);
  }
}

// When both flags are set for one frame, the press part runs first, so the release below finds the
// object that was just pressed.
void DefaultInputModule::processPress(PointerEventData& data, bool pressed, bool released, bool touch) {
  SceneObject* over = data.pointerCurrentRaycast.gameObject.get();
  if (pressed) {
    data.eligibleForClick = true;
    data.delta = {};
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    deselectIfSelectionChanged(over, data);
    // The mouse's enter and exit come from move processing; a finger enters as it lands.
    if (touch && data.pointerEnter != over) handlePointerExitAndEnter(data, over);

    SceneObject* newPressed = events::executeHierarchy<PointerDownHandler>(over, data, &PointerDownHandler::onPointerDown);
    // When nothing took the press, the click handler becomes the pressed object. Without this, an
    // object that handles only clicks would fail the comparison made at release.
    if (!newPressed) newPressed = events::getEventHandler<PointerClickHandler>(over);
    double now = Time::unscaledTime();
    // Has to come before clickTime is overwritten, as the gap runs from the previous press.
    // Presses on one object at 10.0, 10.2 and 10.6 seconds count 1, 2 and 1, because the last gap
    // of 0.4 is not below 0.3.
    bool again = continuesClickSequence(data, newPressed) && now - data.clickTime < kMultiClickSeconds;
    data.clickCount = again ? data.clickCount + 1 : 1;
    data.clickTime = now;
    data.setPointerPress(newPressed);
    data.rawPointerPress = over;
    // Only a candidate so far: if dragging is not set before the release, neither a drop nor an
    // end-drag event is sent.
    data.pointerDrag = events::getEventHandler<DragHandler>(over);
    if (data.pointerDrag)
      events::execute<InitializePotentialDragHandler>(data.pointerDrag.get(), data,
                                                      &InitializePotentialDragHandler::onInitializePotentialDrag);
  }
  if (released) {
    events::execute<PointerUpHandler>(data.pointerPress.get(), data, &PointerUpHandler::onPointerUp);
    SceneObject* clickHandler = events::getEventHandler<PointerClickHandler>(over);
    // A click needs the press and the release to lead to the same object. A release that clicks
    // does not also drop.
    if (data.pointerPress && data.pointerPress == clickHandler && data.eligibleForClick)
      events::execute<PointerClickHandler>(data.pointerPress.get(), data, &PointerClickHandler::onPointerClick);
    else if (data.pointerDrag && data.dragging)
      events::executeHierarchy<DropHandler>(over, data, &DropHandler::onDrop);
    data.eligibleForClick = false;
    data.setPointerPress(nullptr);
    data.rawPointerPress = nullptr;
    // Sent after the click or drop, while dragging and pointerDrag are still set; clearing them
    // earlier would lose this event.
    if (data.pointerDrag && data.dragging)
      events::execute<EndDragHandler>(data.pointerDrag.get(), data, &EndDragHandler::onEndDrag);
    data.dragging = false;
    data.pointerDrag = nullptr;
    if (touch) {
      exitLiftedFinger(data);
    } else if (over != data.pointerEnter.get()) {
      // The mouse leaves what it pressed and enters what it is over now.
      handlePointerExitAndEnter(data, nullptr);
      handlePointerExitAndEnter(data, over);
    }
  }
}

// ---- Navigation -------------------------------------------------------------------------------

bool DefaultInputModule::sendUpdateEventToSelectedObject() {
  EventSystem* es = eventSystem();
  if (!es || !es->currentSelectedGameObject()) return false;
  BaseEventData& data = getBaseEventData();
  events::execute<UpdateSelectedHandler>(es->currentSelectedGameObject(), data, &UpdateSelectedHandler::onUpdateSelected);
  return data.used();
}

// The axis names double as button names. With the horizontal button just pressed and the axis at
// 0.2, x becomes 1; on later frames it is whatever the axis reads.
Vec2 DefaultInputModule::rawMoveVector() const {
  Vec2 move{Input::getAxisRaw(horizontalAxis_), Input::getAxisRaw(verticalAxis_)};
  // A fresh press of an axis button moves a whole step, whatever the axis reads.
  if (Input::getButtonDown(horizontalAxis_) && move.x != 0) move.x = move.x < 0 ? -1.0f : 1.0f;
  if (Input::getButtonDown(verticalAxis_) && move.y != 0) move.y = move.y < 0 ? -1.0f : 1.0f;
  return move;
}

bool DefaultInputModule::sendMoveEventToSelectedObject() {
  double now = Time::unscaledTime();
  Vec2 move = rawMoveVector();
  if (nearlyZero(move.x) && nearlyZero(move.y)) {
    // Letting go ends the series, so the next held direction waits for the repeat delay again.
    consecutiveMoveCount_ = 0;
    return false;
  }
  // A positive dot product means less than 90 degrees from the last move: right-up after right is
  // similar, up after right is not.
  bool similar = move.x * lastMoveVector_.x + move.y * lastMoveVector_.y > 0;
  bool allow = Input::getButtonDown(horizontalAxis_) || Input::getButtonDown(verticalAxis_);
  // With 10 actions a second and a delay of 0.5 seconds, for example, a button pressed at 0 moves
  // at once, again just after 0.5, and then about every 0.1 seconds while held.
  if (!allow) {
    // Held directions repeat: the second move after the repeat delay, then at the action rate.
    if (similar && consecutiveMoveCount_ == 1) allow = now > prevActionTime_ + repeatDelay_;
    else allow = now > prevActionTime_ + 1.0 / inputActionsPerSecond_;
  }
  if (!allow) return false;
  AxisEventData& axis = getAxisEventData(move.x, move.y, kMoveDeadZone);
  if (axis.moveDir == MoveDirection::None) {
    // No move was sent, so prevActionTime_ and lastMoveVector_ keep the values of the last real
    // one.
    consecutiveMoveCount_ = 0;
  } else {
    if (EventSystem* es = eventSystem())
      events::execute<MoveHandler>(es->currentSelectedGameObject(), axis, &MoveHandler::onMove);
    consecutiveMoveCount_ = similar ? consecutiveMoveCount_ + 1 : 1;
    prevActionTime_ = now;
    lastMoveVector_ = move;
  }
  return axis.used();
}

bool DefaultInputModule::sendSubmitEventToSelectedObject() {
  EventSystem* es = eventSystem();
  if (!es || !es->currentSelectedGameObject()) return false;
  // Submit and cancel share this one object, and both are sent when both buttons went down in the
  // same frame.
  BaseEventData& data = getBaseEventData();
  if (Input::getButtonDown(submitButton_))
    events::execute<SubmitHandler>(es->currentSelectedGameObject(), data, &SubmitHandler::onSubmit);
  if (Input::getButtonDown(cancelButton_))
    events::execute<CancelHandler>(es->currentSelectedGameObject(), data, &CancelHandler::onCancel);
  return data.used();
}

}  // namespace engine
