#pragma once
// The event system: a behaviour (one per game, usually persistent) that, in its update, ticks
// every input module on its object, keeps one of them active and lets it process. It holds the
// selection, the drag threshold and whether navigation events are sent, and runs the raycast of
// all raycasters for the modules. EventSystem::current() is the first enabled one; only it
// processes input.
#include <vector>

#include "engine/object/registry.h"
#include "engine/pointer/event_data.h"
#include "engine/pointer/raycaster.h"

namespace engine {

class BaseInputModule;

class EventSystem : public Behaviour {
 public:
  static EventSystem* current();

  // Pixels a pointer must move from its press position before a drag begins.
  int pixelDragThreshold() const { return dragThreshold_; }
  void setPixelDragThreshold(int px) { dragThreshold_ = px; }
  bool sendNavigationEvents() const { return sendNavigation_; }
  void setSendNavigationEvents(bool on) { sendNavigation_ = on; }

  SceneObject* currentSelectedGameObject() const { return selected_.get(); }
  SceneObject* firstSelectedGameObject() const { return firstSelected_.get(); }
  void setFirstSelectedGameObject(SceneObject* o) { firstSelected_ = o; }
  // Sends deselect to the old and select to the new object (re-entrant calls are ignored).
  void setSelectedGameObject(SceneObject* object, BaseEventData* data = nullptr);
  bool alreadySelecting() const { return selecting_; }

  // The application's focus, as the input backend reports it.
  bool isFocused() const;

  // Every raycaster's hits for the pointer, sorted (see compareRaycastResults).
  void raycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
  // True when the pointer's last raycast hit something (-1: the left mouse button).
  bool isPointerOverGameObject(int pointerId = -1) const;

  BaseInputModule* currentInputModule() const { return currentModule_.get(); }
  // Asks the modules on this object again (after adding or removing one).
  void updateModules();

  void update() override;

  static void reflect(ClassBuilder<EventSystem>& b) {
    b.field("pixelDragThreshold", &EventSystem::dragThreshold_)
        .field("sendNavigationEvents", &EventSystem::sendNavigation_)
        .field("firstSelected", &EventSystem::firstSelected_);
  }

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  void changeModule(BaseInputModule* module);
  int dragThreshold_ = 10;
  bool sendNavigation_ = true;
  Ref<SceneObject> selected_;
  Ref<SceneObject> firstSelected_;
  bool selecting_ = false;
  std::vector<Ref<BaseInputModule>> modules_;
  Ref<BaseInputModule> currentModule_;
};

}  // namespace engine
