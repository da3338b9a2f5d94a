/*
 * Keeps the list of enabled event systems, the selection and the active input module. In update(),
 * the first system in the list refreshes its modules, ticks them, settles which one is active and
 * then lets that one process. Modules call back into raycastAll() for sorted hits and into
 * setSelectedGameObject() to move the selection, which notifies the old and new objects.
 */
#include "engine/pointer/event_system.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/object/scene_object.h"
#include "engine/platform/log.h"
#include "engine/pointer/handlers.h"
#include "engine/pointer/input_module.h"

namespace engine {

namespace {
std::vector<EventSystem*>& systems() {
  static std::vector<EventSystem*> list;
  return list;
}
}  // namespace

EventSystem* EventSystem::current() { return systems().empty() ? nullptr : systems().front(); }

void EventSystem::onEnable() {
  auto& list = systems();
  if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

// The module is deactivated while this system is still listed; once it is erased, the next enabled
// system becomes current().
void EventSystem::onDisable() {
  if (currentModule_) currentModule_->deactivateModule();
  currentModule_ = nullptr;
  std::erase(systems(), this);
}

bool EventSystem::isFocused() const { return Input::applicationFocused(); }

void EventSystem::setSelectedGameObject(SceneObject* object, BaseEventData* data) {
  if (selecting_) {
    log::error("EventSystem: cannot select " + (object ? object->name() : std::string("nothing")) +
               " while a selection is changing");
    return;
  }
  if (selected_ == object) return;
  // Blocks selection changes made from inside onDeselect or onSelect; such a call logs an error
  // and returns.
  selecting_ = true;
  BaseEventData local(this);
  BaseEventData& d = data ? *data : local;
  events::execute<DeselectHandler>(selected_.get(), d, &DeselectHandler::onDeselect);
  // Assigned between the two events, so onDeselect still sees the old selection and onSelect
  // already sees the new one.
  selected_ = object;
  events::execute<SelectHandler>(object, d, &SelectHandler::onSelect);
  selecting_ = false;
}

void EventSystem::raycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
  results.clear();
  // A raycaster may be disabled by another's hit test; walk a copy and check each.
  std::vector<Ref<BaseRaycaster>> raycasters(BaseRaycaster::all().begin(), BaseRaycaster::all().end());
  for (auto& r : raycasters)
    if (r && r->isActiveAndEnabled()) r->raycast(eventData, results);
  // Must precede the sort, which would otherwise lose the order in which the raycasters reported
  // their hits.
  for (std::size_t i = 0; i < results.size(); ++i) results[i].index = static_cast<float>(i);
  std::sort(results.begin(), results.end(), compareRaycastResults);
}

bool EventSystem::isPointerOverGameObject(int pointerId) const {
  return currentModule_ && currentModule_->isPointerOverGameObject(pointerId);
}

void EventSystem::updateModules() {
  modules_.clear();
  if (!sceneObject()) return;
  for (BaseInputModule* m : sceneObject()->getComponents<BaseInputModule>())
    if (m->isActiveAndEnabled()) modules_.emplace_back(m);
}

// The old module is deactivated before the new one activates, and currentModule_ still names the
// old one during both calls.
void EventSystem::changeModule(BaseInputModule* module) {
  if (currentModule_ == module) return;
  if (currentModule_) currentModule_->deactivateModule();
  if (module) module->activateModule();
  currentModule_ = module;
}

void EventSystem::update() {
  if (current() != this) return;
  updateModules();
  for (auto& m : modules_)
    if (m) m->updateModule();

  // The first supported module that wants to run becomes active; a module that just became
  // active starts processing in the next frame.
  bool changed = false;
  for (auto& m : modules_) {
    if (m && m->isModuleSupported() && m->shouldActivateModule()) {
      if (currentModule_ != m) {
        changeModule(m.get());
        changed = true;
      }
      break;
    }
  }
  // The active module was disabled or removed from the object, so it is let go; the fallback below
  // can replace it in this same frame.
  if (currentModule_ && std::find(modules_.begin(), modules_.end(), currentModule_) == modules_.end()) {
    changeModule(nullptr);
    changed = true;
  }
  // No module asked to run, so the first supported one is taken even though its
  // shouldActivateModule() returned false.
  if (!currentModule_) {
    for (auto& m : modules_) {
      if (m && m->isModuleSupported()) {
        changeModule(m.get());
        changed = true;
        break;
      }
    }
  }
  if (!changed && currentModule_) currentModule_->process();
}

}  // namespace engine
