#include "game/bag/bn_item_drag_entry.h"

#include "core/event_manager.h"
#include "engine/canvas/image.h"
#include "engine/object/scene_object.h"
#include "engine/object/world.h"
#include "game/common/bn_atlas_manager.h"
#include "game/common/bn_event.h"
#include "game/bag/bn_item_drag_data_object.h"

OT_REGISTER_CLASS(BNItemDragEntry, "BNItemDragEntry", "UIDragEntry");

void BNItemDragEntry::BeginDrag(const std::any& data) {
  const auto* vo = std::any_cast<BagItemVo>(&data);
  engine::Image* image = getComponent<engine::Image>();
  if (!vo || !image) return;
  image->setSprite(BNAtlasManager::SP().GetSprite(vo->IconUrl));
  image->setNativeSize();
}

void BNItemDragEntry::OnDrop(bool, DragDataInfo& dragDataInfo) {
  const BNItemDragDataObject* payload = BNItemDragDataObject::From(dragDataInfo);
  bool isDelete = payload && payload->IsDelete;
  OTEventManager::SP().ExecuteEvent(BNEvent::BagItemDrop, OTEventArgs{isDelete});
  engine::destroy(sceneObject());
}

void BNItemDragEntry::ForceDestroy() { engine::destroy(sceneObject()); }
