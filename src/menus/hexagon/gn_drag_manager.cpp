/*
 * Runs a hexagon drag from the scheduled loop: while a drag is set and mouse button 0 is down, the
 * copy follows the pointer, and a release tries a swap with the item under it. Swapped or not, the
 * drag then ends in OnDrop, which calls Reback on the item, destroys the copy and clears the
 * shared drag info.
 */
#include "menus/hexagon/gn_drag_manager.h"

#include "core/director/ot_director.h"
#include "core/schedule.h"
#include "engine/input/input.h"
#include "engine/object/world.h"
#include "engine/render/camera.h"
#include "menus/hexagon/hexagon_manager.h"
#include "ui/drag_manager.h"
#include "ui/ot_input_module.h"

void DragInfo::MovePosition(engine::Camera* camera, engine::Vec3 mousePosition) {
  engine::SceneObject* copy = go.get();
  if (!camera || !copy) return;
  const engine::Vec3 world = camera->screenToWorldPoint(mousePosition);
  // The copy stays on the plane z = 0 whatever depth the conversion gives.
  copy->transform()->setPosition({world.x + 0.01f, world.y, 0});
}

void DragInfo::OnDrop() {
  if (HexagonItem* item = hexagonItem.get()) item->Reback();
  if (engine::SceneObject* copy = go.get()) engine::destroy(copy);
  // This drops the manager's hold on the object, so it comes last and the caller must keep a
  // reference of its own, as JudgeCollider does.
  GnDragManager::Instance().ClearDargInfo();
}

void GnDragManager::Init() {
  OTSchedule::SP().AddScheduleEntry(OTLoopHandler::Bind<&GnDragManager::_onLoop>(this), this, false);
}

void GnDragManager::_onLoop(float) {
  if (!mDragInfo) return;
  // The release is tested before the button, so the loop that sees it judges the drop and no
  // longer moves the copy.
  if (std::optional<int> pointer = DragManager::ReleasedPointer()) {
    JudgeCollider(*pointer);
    return;
  }
  if (!engine::Input::getMouseButton(0)) return;
  OTDirector* director = OTDirector::SP();
  mDragInfo->MovePosition(director ? director->MainCamera() : nullptr, engine::Vec3(engine::Input::mousePosition(), 0));
}

void GnDragManager::JudgeCollider(int fingerId) {
  // Held locally: the swap's success may run level logic, and OnDrop clears mDragInfo.
  std::shared_ptr<DragInfo> drag = mDragInfo;
  if (!drag) return;
  OTDirector* director = OTDirector::SP();
  OTInputModule* module = director ? director->OTInputModule() : nullptr;
  engine::PointerEventData* data = module ? module->GetCurPointerData(fingerId) : nullptr;
  HexagonItem* dragged = drag->hexagonItem.get();
  // A release over nothing, or over an object without a HexagonItem, skips the swap and goes
  // straight to OnDrop.
  if (data && data->pointerCurrentRaycast.isValid() && dragged) {
    engine::SceneObject* hit = data->pointerCurrentRaycast.gameObject.get();
    HexagonItem* target = hit->getComponent<HexagonItem>();
    if (target && target->hexagonInfo && dragged->hexagonInfo && IsCanExchange(dragged->sceneObject(), hit))
      HexagonManager::Instance().ExchangeHexagon(dragged->hexagonInfo, target->hexagonInfo);
  }
  drag->OnDrop();
}

bool GnDragManager::IsCanExchange(const engine::SceneObject* go1, const engine::SceneObject* go2) {
  if (!go1 || !go2) return false;
  // Local positions are compared, so the distance means something only for items whose parents
  // share one frame. A distance equal to ExchangeDistance is already too far.
  const engine::Vec3 a = go1->transform()->localPosition();
  const engine::Vec3 b = go2->transform()->localPosition();
  return (a - b).length() < ExchangeDistance;
}
