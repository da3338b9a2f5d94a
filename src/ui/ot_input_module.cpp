#include "ui/ot_input_module.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/pointer/handlers.h"
#include "engine/runtime/time.h"

OT_REGISTER_CLASS(OTInputModule, "OTInputModule", "PointerInputModule");

#if defined(__ANDROID__)
bool OTInputModule::s_desktopFamily = false;
#else
bool OTInputModule::s_desktopFamily = true;
#endif

namespace {

using engine::Input;
using engine::PointerEventData;
using engine::SceneObject;
namespace events = engine::events;

bool approximatelyZero(float v) { return std::fabs(v) < 1e-6f; }

// Two presses on the same object closer than this count as one multi-click.
constexpr double kMultiClickSeconds = 0.3;
constexpr float kMoveDeadZone = 0.6f;

}  // namespace

bool OTInputModule::withoutFocus() const {
  if (!s_desktopFamily) return false;
  const engine::EventSystem* es = eventSystem();
  return es ? !es->isFocused() : !Input::applicationFocused();
}

void OTInputModule::updateModule() {
  if (withoutFocus()) return;
  m_LastMousePosition = m_MousePosition;
  m_MousePosition = Input::mousePosition();
}

bool OTInputModule::isModuleSupported() const {
  return m_ForceModuleActive || Input::mousePresent() || Input::touchSupported();
}

bool OTInputModule::shouldActivateModule() const {
  if (!PointerInputModule::shouldActivateModule()) return false;
  if (m_ForceModuleActive) return true;
  if (Input::getButtonDown(m_SubmitButton) || Input::getButtonDown(m_CancelButton)) return true;
  if (!approximatelyZero(Input::getAxisRaw(m_HorizontalAxis)) || !approximatelyZero(Input::getAxisRaw(m_VerticalAxis)))
    return true;
  engine::Vec2 moved{m_MousePosition.x - m_LastMousePosition.x, m_MousePosition.y - m_LastMousePosition.y};
  if (moved.x * moved.x + moved.y * moved.y > 0) return true;
  if (Input::getMouseButtonDown(0)) return true;
  return Input::touchCount() > 0;
}

void OTInputModule::activateModule() {
  if (withoutFocus()) return;
  PointerInputModule::activateModule();
  m_MousePosition = m_LastMousePosition = Input::mousePosition();
  engine::EventSystem* es = eventSystem();
  if (!es) return;
  SceneObject* toSelect = es->currentSelectedGameObject();
  if (!toSelect) toSelect = es->firstSelectedGameObject();
  es->setSelectedGameObject(toSelect, &getBaseEventData());
}

void OTInputModule::deactivateModule() {
  PointerInputModule::deactivateModule();
  clearSelection();
}

void OTInputModule::process() {
  if (m_Ban) return;
  if (withoutFocus()) return;
  bool used = SendUpdateEventToSelectedObject();
  const engine::EventSystem* es = eventSystem();
  if (es && es->sendNavigationEvents() && !used) {
    if (!SendMoveEventToSelectedObject()) SendSubmitEventToSelectedObject();
  }
  if (Input::touchSupported()) {
    ProcessTouchEvents();
    // Lifted fingers keep their data until no finger is down at all (see the header).
    if (Input::touchCount() == 0 && !allPointerData().empty()) clearPointerData();
  } else if (Input::mousePresent()) {
    ProcessMouseEvent();
  }
}

bool OTInputModule::SendUpdateEventToSelectedObject() {
  const engine::EventSystem* es = eventSystem();
  SceneObject* selected = es ? es->currentSelectedGameObject() : nullptr;
  if (!selected) return false;
  engine::BaseEventData& data = getBaseEventData();
  events::execute<engine::UpdateSelectedHandler>(selected, data, &engine::UpdateSelectedHandler::onUpdateSelected);
  return data.used();
}

engine::Vec2 OTInputModule::GetRawMoveVector() const {
  engine::Vec2 move{Input::getAxisRaw(m_HorizontalAxis), Input::getAxisRaw(m_VerticalAxis)};
  if (Input::getButtonDown(m_HorizontalAxis)) {
    if (move.x < 0) move.x = -1;
    if (move.x > 0) move.x = 1;
  }
  if (Input::getButtonDown(m_VerticalAxis)) {
    if (move.y < 0) move.y = -1;
    if (move.y > 0) move.y = 1;
  }
  return move;
}

bool OTInputModule::SendMoveEventToSelectedObject() {
  const double time = engine::Time::unscaledTime();
  const engine::Vec2 move = GetRawMoveVector();
  if (approximatelyZero(move.x) && approximatelyZero(move.y)) {
    m_ConsecutiveMoveCount = 0;
    return false;
  }
  const bool similar = move.x * m_LastMoveVector.x + move.y * m_LastMoveVector.y > 0;
  bool allow = Input::getButtonDown(m_HorizontalAxis) || Input::getButtonDown(m_VerticalAxis);
  if (!allow) {
    // The first repeat of a held direction waits longer than the ones after it.
    if (similar && m_ConsecutiveMoveCount == 1)
      allow = time > m_PrevActionTime + m_RepeatDelay;
    else
      allow = time > m_PrevActionTime + 1.0 / m_InputActionsPerSecond;
  }
  if (!allow) return false;

  engine::AxisEventData& axis = getAxisEventData(move.x, move.y, kMoveDeadZone);
  if (axis.moveDir == engine::MoveDirection::None) {
    m_ConsecutiveMoveCount = 0;
  } else {
    const engine::EventSystem* es = eventSystem();
    events::execute<engine::MoveHandler>(es ? es->currentSelectedGameObject() : nullptr, axis,
                                         &engine::MoveHandler::onMove);
    m_ConsecutiveMoveCount = similar ? m_ConsecutiveMoveCount + 1 : 1;
    m_PrevActionTime = time;
    m_LastMoveVector = move;
  }
  return axis.used();
}

bool OTInputModule::SendSubmitEventToSelectedObject() {
  const engine::EventSystem* es = eventSystem();
  SceneObject* selected = es ? es->currentSelectedGameObject() : nullptr;
  if (!selected) return false;
  engine::BaseEventData& data = getBaseEventData();
  if (Input::getButtonDown(m_SubmitButton))
    events::execute<engine::SubmitHandler>(selected, data, &engine::SubmitHandler::onSubmit);
  if (Input::getButtonDown(m_CancelButton))
    events::execute<engine::CancelHandler>(selected, data, &engine::CancelHandler::onCancel);
  return data.used();
}

void OTInputModule::ProcessTouchEvents() {
  for (int i = 0; i < Input::touchCount(); ++i) {
    const engine::Touch touch = Input::getTouch(i);
    if (touch.type == engine::TouchType::Indirect) continue;
    bool pressed = false, released = false;
    PointerEventData& data = getTouchPointerEventData(touch, pressed, released);
    ProcessTouchPress(data, pressed, released);
    if (!released) {
      processMove(data);
      processDrag(data);
    }
  }
}

void OTInputModule::ProcessTouchPress(PointerEventData& pointerEvent, bool pressed, bool released) {
  processPress(pointerEvent, pressed, released, true);
}

void OTInputModule::ProcessMousePress(const engine::MouseButtonEventData& data) {
  if (data.buttonData) processPress(*data.buttonData, data.pressedThisFrame(), data.releasedThisFrame(), false);
}

void OTInputModule::processPress(PointerEventData& pe, bool pressed, bool released, bool touch) {
  SceneObject* currentOverGo = pe.pointerCurrentRaycast.gameObject.get();

  if (pressed) {
    pe.eligibleForClick = true;
    pe.delta = {};
    pe.dragging = false;
    pe.useDragThreshold = true;
    pe.pressPosition = pe.position;
    pe.pointerPressRaycast = pe.pointerCurrentRaycast;
    deselectIfSelectionChanged(currentOverGo, pe);

    // The mouse's enter and exit come from move processing; a finger enters where it lands.
    if (touch && pe.pointerEnter.get() != currentOverGo) {
      handlePointerExitAndEnter(pe, currentOverGo);
      pe.pointerEnter = currentOverGo;
    }

    SceneObject* newPressed =
        events::executeHierarchy<engine::PointerDownHandler>(currentOverGo, pe, &engine::PointerDownHandler::onPointerDown);
    if (!newPressed) newPressed = events::getEventHandler<engine::PointerClickHandler>(currentOverGo);

    const double time = engine::Time::unscaledTime();
    if (newPressed == pe.lastPress.get()) {
      pe.clickCount = time - pe.clickTime < kMultiClickSeconds ? pe.clickCount + 1 : 1;
      pe.clickTime = time;
    } else {
      pe.clickCount = 1;
    }
    pe.setPointerPress(newPressed);
    pe.rawPointerPress = currentOverGo;
    pe.clickTime = time;

    pe.pointerDrag = events::getEventHandler<engine::DragHandler>(currentOverGo);
    if (SceneObject* drag = pe.pointerDrag.get())
      events::execute<engine::InitializePotentialDragHandler>(drag, pe,
                                                              &engine::InitializePotentialDragHandler::onInitializePotentialDrag);
  }

  if (released) {
    events::execute<engine::PointerUpHandler>(pe.pointerPress.get(), pe, &engine::PointerUpHandler::onPointerUp);

    SceneObject* clickHandler = events::getEventHandler<engine::PointerClickHandler>(currentOverGo);
    SceneObject* press = pe.pointerPress.get();
    if (press && press == clickHandler && pe.eligibleForClick) {
      events::execute<engine::PointerClickHandler>(press, pe, &engine::PointerClickHandler::onPointerClick);
    } else if (pe.pointerDrag && pe.dragging) {
      events::executeHierarchy<engine::DropHandler>(currentOverGo, pe, &engine::DropHandler::onDrop);
    }

    pe.eligibleForClick = false;
    pe.setPointerPress(nullptr);
    pe.rawPointerPress = nullptr;

    if (SceneObject* drag = pe.pointerDrag.get(); drag && pe.dragging)
      events::execute<engine::EndDragHandler>(drag, pe, &engine::EndDragHandler::onEndDrag);
    pe.dragging = false;
    pe.pointerDrag = nullptr;

    if (touch) {
      events::executeHierarchy<engine::PointerExitHandler>(pe.pointerEnter.get(), pe,
                                                            &engine::PointerExitHandler::onPointerExit);
      pe.pointerEnter = nullptr;
      pe.hovered.clear();
    } else if (currentOverGo != pe.pointerEnter.get()) {
      // The mouse leaves what it pressed and enters what it is over now.
      handlePointerExitAndEnter(pe, nullptr);
      handlePointerExitAndEnter(pe, currentOverGo);
    }
  }
}

void OTInputModule::ProcessMouseEvent(int id) {
  engine::MouseState mouse = getMousePointerEventData(id);
  PointerEventData* left = mouse.left.buttonData;
  if (!left) return;
  m_CurrentFocusedObject = left->pointerCurrentRaycast.gameObject;

  ProcessMousePress(mouse.left);
  processMove(*left);
  processDrag(*left);
  for (const engine::MouseButtonEventData* button : {&mouse.right, &mouse.middle}) {
    ProcessMousePress(*button);
    if (button->buttonData) processDrag(*button->buttonData);
  }

  if (!approximatelyZero(left->scrollDelta.x * left->scrollDelta.x + left->scrollDelta.y * left->scrollDelta.y)) {
    SceneObject* scrollHandler = events::getEventHandler<engine::ScrollHandler>(left->pointerCurrentRaycast.gameObject.get());
    events::executeHierarchy<engine::ScrollHandler>(scrollHandler, *left, &engine::ScrollHandler::onScroll);
  }
}
