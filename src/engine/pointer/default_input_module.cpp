#include "engine/pointer/default_input_module.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/pointer/handlers.h"
#include "engine/runtime/time.h"

namespace engine {

namespace {
constexpr double kMultiClickSeconds = 0.3;
constexpr float kInputActionsPerSecond = 10;
constexpr float kRepeatDelay = 0.5f;
constexpr float kMoveDeadZone = 0.6f;

bool nearlyZero(float v) { return std::fabs(v) < 1e-5f; }
}  // namespace

void DefaultInputModule::updateModule() {
  EventSystem* es = eventSystem();
  if (es && !es->isFocused()) return;
  lastMousePosition_ = mousePosition_;
  mousePosition_ = Input::mousePosition();
}

bool DefaultInputModule::isModuleSupported() const { return Input::mousePresent() || Input::touchSupported(); }

bool DefaultInputModule::shouldActivateModule() const {
  if (!BaseInputModule::shouldActivateModule()) return false;
  Vec2 moved = mousePosition_ - lastMousePosition_;
  return Input::getButtonDown("Submit") || Input::getButtonDown("Cancel") || !nearlyZero(Input::getAxisRaw("Horizontal")) ||
         !nearlyZero(Input::getAxisRaw("Vertical")) || moved.x * moved.x + moved.y * moved.y > 0 ||
         Input::getMouseButtonDown(0) || Input::touchCount() > 0;
}

void DefaultInputModule::activateModule() {
  EventSystem* es = eventSystem();
  if (!es || !es->isFocused()) return;
  mousePosition_ = lastMousePosition_ = Input::mousePosition();
  SceneObject* toSelect = es->currentSelectedGameObject();
  if (!toSelect) toSelect = es->firstSelectedGameObject();
  es->setSelectedGameObject(toSelect, &getBaseEventData());
}

void DefaultInputModule::deactivateModule() { clearSelection(); }

void DefaultInputModule::process() {
  EventSystem* es = eventSystem();
  if (!es || !es->isFocused()) return;
  bool used = sendUpdateEventToSelectedObject();
  if (es->sendNavigationEvents() && !used && !sendMoveEventToSelectedObject()) sendSubmitEventToSelectedObject();
  // A touch device is driven by touches only, a device without touch by the mouse only.
  if (Input::touchSupported()) processTouchEvents();
  else if (Input::mousePresent()) processMouseEvent();
}

void DefaultInputModule::processTouchEvents() {
  for (const Touch& touch : Input::touches()) {
    if (touch.type == TouchType::Indirect) continue;
    bool pressed = false, released = false;
    PointerEventData& data = getTouchPointerEventData(touch, pressed, released);
    processPress(data, pressed, released, true);
    if (!released) {
      processMove(data);
      processDrag(data);
    } else {
      removePointerData(touch.fingerId);
    }
  }
}

void DefaultInputModule::processMouseEvent(int id) {
  MouseState mouse = getMousePointerEventData(id);
  PointerEventData& left = *mouse.left.buttonData;
  processPress(left, mouse.left.pressedThisFrame(), mouse.left.releasedThisFrame(), false);
  processMove(left);
  processDrag(left);
  for (MouseButtonEventData* b : {&mouse.right, &mouse.middle}) {
    processPress(*b->buttonData, b->pressedThisFrame(), b->releasedThisFrame(), false);
    processDrag(*b->buttonData);
  }
  if (left.isScrolling()) {
    SceneObject* target = events::getEventHandler<ScrollHandler>(left.pointerCurrentRaycast.gameObject.get());
    events::executeHierarchy<ScrollHandler>(target, left, &ScrollHandler::onScroll);
  }
}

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
    if (!newPressed) newPressed = events::getEventHandler<PointerClickHandler>(over);
    double now = Time::unscaledTime();
    if (newPressed && newPressed == data.lastPress.get()) {
      data.clickCount = now - data.clickTime < kMultiClickSeconds ? data.clickCount + 1 : 1;
    } else {
      data.clickCount = 1;
    }
    data.clickTime = now;
    data.setPointerPress(newPressed);
    data.rawPointerPress = over;
    data.pointerDrag = events::getEventHandler<DragHandler>(over);
    if (data.pointerDrag)
      events::execute<InitializePotentialDragHandler>(data.pointerDrag.get(), data,
                                                      &InitializePotentialDragHandler::onInitializePotentialDrag);
  }
  if (released) {
    events::execute<PointerUpHandler>(data.pointerPress.get(), data, &PointerUpHandler::onPointerUp);
    SceneObject* clickHandler = events::getEventHandler<PointerClickHandler>(over);
    if (data.pointerPress && data.pointerPress == clickHandler && data.eligibleForClick)
      events::execute<PointerClickHandler>(data.pointerPress.get(), data, &PointerClickHandler::onPointerClick);
    else if (data.pointerDrag && data.dragging)
      events::executeHierarchy<DropHandler>(over, data, &DropHandler::onDrop);
    data.eligibleForClick = false;
    data.setPointerPress(nullptr);
    data.rawPointerPress = nullptr;
    if (data.pointerDrag && data.dragging)
      events::execute<EndDragHandler>(data.pointerDrag.get(), data, &EndDragHandler::onEndDrag);
    data.dragging = false;
    data.pointerDrag = nullptr;
    if (touch) {
      handlePointerExitAndEnter(data, nullptr);  // the finger left the screen
    } else if (over != data.pointerEnter.get()) {
      handlePointerExitAndEnter(data, nullptr);
      handlePointerExitAndEnter(data, over);
    }
  }
}

bool DefaultInputModule::sendUpdateEventToSelectedObject() {
  EventSystem* es = eventSystem();
  if (!es || !es->currentSelectedGameObject()) return false;
  BaseEventData& data = getBaseEventData();
  events::execute<UpdateSelectedHandler>(es->currentSelectedGameObject(), data, &UpdateSelectedHandler::onUpdateSelected);
  return data.used();
}

bool DefaultInputModule::sendMoveEventToSelectedObject() {
  double now = Time::unscaledTime();
  Vec2 move{Input::getAxisRaw("Horizontal"), Input::getAxisRaw("Vertical")};
  if (Input::getButtonDown("Horizontal") && !nearlyZero(move.x)) move.x = move.x < 0 ? -1.0f : 1.0f;
  if (Input::getButtonDown("Vertical") && !nearlyZero(move.y)) move.y = move.y < 0 ? -1.0f : 1.0f;
  if (nearlyZero(move.x) && nearlyZero(move.y)) {
    consecutiveMoveCount_ = 0;
    return false;
  }
  bool similar = move.x * lastMoveVector_.x + move.y * lastMoveVector_.y > 0;
  bool allow = Input::getButtonDown("Horizontal") || Input::getButtonDown("Vertical");
  if (!allow) {
    // Held directions repeat: the second move after the repeat delay, then at the action rate.
    if (similar && consecutiveMoveCount_ == 1) allow = now > prevActionTime_ + kRepeatDelay;
    else allow = now > prevActionTime_ + 1.0 / kInputActionsPerSecond;
  }
  if (!allow) return false;
  AxisEventData& axis = getAxisEventData(move.x, move.y, kMoveDeadZone);
  if (axis.moveDir == MoveDirection::None) {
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
  BaseEventData& data = getBaseEventData();
  if (Input::getButtonDown("Submit"))
    events::execute<SubmitHandler>(es->currentSelectedGameObject(), data, &SubmitHandler::onSubmit);
  if (Input::getButtonDown("Cancel"))
    events::execute<CancelHandler>(es->currentSelectedGameObject(), data, &CancelHandler::onCancel);
  return data.used();
}

OT_REGISTER_CLASS(DefaultInputModule, "DefaultInputModule", "PointerInputModule");

}  // namespace engine
