#include "ui/drag_manager.h"

#include <optional>

#include "core/schedule.h"
#include "engine/input/input.h"
#include "engine/pointer/event_system.h"
#include "engine/pointer/input_module.h"
#include "engine/render/camera.h"

using engine::Input;
using engine::TouchPhase;

void DragEntryComponent::BeginDrag(const std::any&) {}
void DragEntryComponent::MovePosition(engine::Camera*, engine::Vec3) {}
void DragEntryComponent::OnDrop(bool, DragDataInfo&) {}
void DragEntryComponent::ForceDestroy() {}

bool DropComponent::DropJudge(DragDataInfo&) { return true; }
void DropComponent::OnDrop(DragDataInfo&) {}

void DragManager::Init() {
  OTSchedule::SP().AddScheduleEntry(OTLoopHandler::Bind<&DragManager::_onLoop>(this), this,
                                    OTSchedule::DEFAULT_PRIORITY, false);
}

void DragManager::StartDrag(DragDataInfoPtr dragDataInfo) { m_DragDataInfo = std::move(dragDataInfo); }

void DragManager::ForceDestroy() {
  if (!m_DragDataInfo) return;
  DragDataInfoPtr drag = std::move(m_DragDataInfo);
  if (DragEntryComponent* entry = drag->DragEntry.get()) entry->ForceDestroy();
}

namespace {

bool touchEnded(const engine::Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }

}  // namespace

std::optional<int> DragManager::ReleasedPointer() {
  if (Input::touchSupported()) {
    if (Input::touchCount() > 0 && touchEnded(Input::getTouch(0))) return Input::getTouch(0).fingerId;
    return std::nullopt;
  }
  if (Input::getMouseButtonUp(0)) return engine::PointerInputModule::kMouseLeftId;
  return std::nullopt;
}

void DragManager::_onLoop(float) {
  if (!m_DragDataInfo) return;
  // Held locally: the entry's callbacks may start, replace or end drags.
  DragDataInfoPtr drag = m_DragDataInfo;
  if (std::optional<int> pointerId = ReleasedPointer()) {
    FindDropGo(*pointerId, drag);
    // A drag started by the drop callbacks survives; only the resolved one is forgotten.
    if (m_DragDataInfo == drag) m_DragDataInfo = nullptr;
    return;
  }
  // A touch drives the primary button and the pointer position as the mouse does.
  if (!Input::getMouseButton(0)) return;
  if (DragEntryComponent* entry = drag->DragEntry.get())
    entry->MovePosition(engine::Camera::main(), engine::Vec3(Input::mousePosition(), 0));
}

void DragManager::FindDropGo(int fingerId, const DragDataInfoPtr& drag) {
  // The input module keeps a lifted finger's data until the first frame without touches, so
  // the last raycast under the ending touch is still there.
  engine::PointerEventData* data = nullptr;
  if (engine::EventSystem* system = engine::EventSystem::current())
    if (auto* module = dynamic_cast<engine::PointerInputModule*>(system->currentInputModule()))
      data = module->pointerData(fingerId);

  bool isDrop = false;
  if (data && data->pointerCurrentRaycast.gameObject) {
    // Only the hit object itself is asked, never its parents.
    DropComponent* target = data->pointerCurrentRaycast.gameObject->getComponent<DropComponent>();
    if (target && target->DropJudge(*drag)) {
      target->OnDrop(*drag);
      isDrop = true;
    }
  }
  if (DragEntryComponent* entry = drag->DragEntry.get()) entry->OnDrop(isDrop, *drag);
}
