#pragma once
// The data the pointer event system hands to handlers: the base event data (used flag, the
// selection), axis event data for navigation, raycast results and the per-pointer event data
// that input modules keep from frame to frame. Main thread.
#include <string>
#include <vector>

#include "engine/platform/math.h"
#include "engine/object/object.h"
#include "engine/object/scene_object.h"

namespace engine {

class BaseRaycaster;
class Camera;
class EventSystem;

class BaseEventData {
 public:
  explicit BaseEventData(EventSystem* system = nullptr) : eventSystem_(system) {}
  virtual ~BaseEventData() = default;
  // A handler marks the event used; modules read it to stop further processing.
  bool used() const { return used_; }
  void use() { used_ = true; }
  void reset() { used_ = false; }
  EventSystem* eventSystem() const { return eventSystem_; }
  SceneObject* selectedObject() const;
  void setSelectedObject(SceneObject* object);

 private:
  EventSystem* eventSystem_;
  bool used_ = false;
};

enum class MoveDirection { Left, Up, Right, Down, None };

class AxisEventData : public BaseEventData {
 public:
  using BaseEventData::BaseEventData;
  Vec2 moveVector;
  MoveDirection moveDir = MoveDirection::None;
};

// One hit of a raycaster.
struct RaycastResult {
  Ref<SceneObject> gameObject;
  Ref<BaseRaycaster> module;  // null once the raycaster is destroyed
  float distance = 0;
  float index = 0;        // position in the list of all hits before sorting
  int depth = 0;          // draw depth (UI graphics); 0 for physics hits
  int sortingLayer = 0;   // sorting layer value of the hit object's renderer
  int sortingOrder = 0;   // sorting order of the hit object's renderer
  Vec3 worldPosition;
  Vec3 worldNormal;
  Vec2 screenPosition;

  bool isValid() const { return module != nullptr && gameObject != nullptr; }
  void clear() { *this = RaycastResult{}; }
};

enum class InputButton { Left = 0, Right = 1, Middle = 2 };

class PointerEventData : public BaseEventData {
 public:
  using BaseEventData::BaseEventData;

  int pointerId = 0;  // finger id, or -1 / -2 / -3 for the left / right / middle mouse button
  Vec2 position;       // screen pixels, origin bottom left
  Vec2 delta;          // since the last frame
  Vec2 pressPosition;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;

  Ref<SceneObject> pointerEnter;     // the object the pointer is over (that took enter)
  Ref<SceneObject> pointerPress;     // the object that took the press (down or click handler)
  Ref<SceneObject> rawPointerPress;  // the object hit at the press, handler or not
  Ref<SceneObject> lastPress;        // the press object of the previous press
  Ref<SceneObject> pointerDrag;      // the object that gets drag events
  std::vector<Ref<SceneObject>> hovered;  // pointerEnter and its parents that took enter

  bool eligibleForClick = false;
  int clickCount = 0;
  double clickTime = 0;  // unscaled time of the last click
  bool useDragThreshold = true;
  bool dragging = false;
  InputButton button = InputButton::Left;
  Vec2 scrollDelta;

  bool isPointerMoving() const { return delta.x * delta.x + delta.y * delta.y > 0; }
  bool isScrolling() const { return scrollDelta.x * scrollDelta.x + scrollDelta.y * scrollDelta.y > 0; }
  // The camera of the current / press raycast (nullptr for overlay hits or no hit).
  Camera* enterEventCamera() const;
  Camera* pressEventCamera() const;
  // The press object, set together with lastPress the way click counting needs.
  void setPointerPress(SceneObject* object);
};

}  // namespace engine
