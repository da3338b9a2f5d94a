#pragma once
// Input modules turn the input state into pointer and navigation events. The event system calls,
// every frame: updateModule() on each module; then keeps or changes the active module
// (isModuleSupported, shouldActivateModule, activateModule / deactivateModule); then process()
// on the active one. BaseInputModule holds the shared steps; PointerInputModule adds the
// per-pointer data and the move and drag processing that touch and mouse modules share.
#include <map>
#include <memory>

#include "engine/input/input.h"
#include "engine/object/component.h"
#include "engine/pointer/event_data.h"
#include "engine/pointer/event_system.h"

namespace engine {

class BaseInputModule : public Behaviour {
 public:
  virtual void process() = 0;
  virtual void updateModule() {}
  virtual bool isModuleSupported() const { return true; }
  // The base answer: the module is active and enabled.
  virtual bool shouldActivateModule() const { return isActiveAndEnabled(); }
  virtual void activateModule() {}
  virtual void deactivateModule() {}
  virtual bool isPointerOverGameObject(int /*pointerId*/) const { return false; }

  EventSystem* eventSystem() const;

  // The first valid hit of a sorted list (an invalid result when there is none).
  static RaycastResult findFirstRaycast(const std::vector<RaycastResult>& results);
  // The nearest common ancestor of two objects (or one of them), nullptr when none.
  static SceneObject* findCommonRoot(SceneObject* a, SceneObject* b);
  static MoveDirection determineMoveDirection(float x, float y, float deadZone = 0.6f);

 protected:
  void onEnable() override;
  void onDisable() override;

  // Sends exit to the objects the pointer left and enter to those it entered, up to (not
  // including) the common ancestor of the old and new object; nullptr leaves everything.
  void handlePointerExitAndEnter(PointerEventData& data, SceneObject* newEnter);
  AxisEventData& getAxisEventData(float x, float y, float deadZone);
  BaseEventData& getBaseEventData();

  std::vector<RaycastResult> raycastResultCache_;

 private:
  std::unique_ptr<AxisEventData> axisData_;
  std::unique_ptr<BaseEventData> baseData_;
};

// The state of one mouse button this frame.
enum class FramePressState { Pressed, Released, PressedAndReleased, NotChanged };

struct MouseButtonEventData {
  FramePressState buttonState = FramePressState::NotChanged;
  PointerEventData* buttonData = nullptr;
  bool pressedThisFrame() const {
    return buttonState == FramePressState::Pressed || buttonState == FramePressState::PressedAndReleased;
  }
  bool releasedThisFrame() const {
    return buttonState == FramePressState::Released || buttonState == FramePressState::PressedAndReleased;
  }
};

struct MouseState {
  MouseButtonEventData left, right, middle;
  bool anyPressesThisFrame() const;
  bool anyReleasesThisFrame() const;
};

class PointerInputModule : public BaseInputModule {
 public:
  static constexpr int kMouseLeftId = -1;
  static constexpr int kMouseRightId = -2;
  static constexpr int kMouseMiddleId = -3;

  // The data kept for a pointer id, or nullptr; never creates one.
  PointerEventData* pointerData(int id) const;
  const std::map<int, std::unique_ptr<PointerEventData>>& allPointerData() const { return pointerData_; }
  void removePointerData(int id) { pointerData_.erase(id); }
  void clearPointerData() { pointerData_.clear(); }
  bool isPointerOverGameObject(int pointerId) const override;

 protected:
  // The data for an id, created when missing (`created` tells).
  PointerEventData& getPointerData(int id, bool& created);
  // The touch's data with position, delta and current raycast updated; pressed / released tell
  // whether the touch began or ended (or was cancelled) this frame.
  PointerEventData& getTouchPointerEventData(const Touch& touch, bool& pressed, bool& released);
  // The three buttons' data with position, delta, scroll and raycast updated (mouse id -1 for
  // the left button, -2 right, -3 middle; `id` offsets them for further mice).
  MouseState getMousePointerEventData(int id = 0);
  // Enter and exit for a pointer that moved (or stayed) over objects.
  void processMove(PointerEventData& data);
  // Begin-drag once the pointer moved past the threshold from the press, then drag events.
  void processDrag(PointerEventData& data);
  // Clears the selection when the pressed object is not the selected one.
  void deselectIfSelectionChanged(SceneObject* currentOverGo, BaseEventData& data);
  void clearSelection();

  static bool shouldStartDrag(Vec2 pressPos, Vec2 currentPos, float threshold, bool useDragThreshold);

 private:
  std::map<int, std::unique_ptr<PointerEventData>> pointerData_;
};

}  // namespace engine
