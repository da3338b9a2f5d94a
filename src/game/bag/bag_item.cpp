/*
 * Holds one item record with its pile count and keeps the slot's icon and number in step with
 * them. Init must come first, since the ID and the drag read the record it copies. StartDrag
 * builds the drag image from a template, fills it from the record and returns the drag data; it
 * leaves the count to the handler of BagDragItem.
 */
#include "game/bag/bag_item.h"

#include "core/event_manager.h"
#include "engine/object/scene_object.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/scene/object_loader.h"
#include "game/common/bn_atlas_manager.h"
#include "game/common/bn_event.h"
#include "game/common/bn_help_utils.h"
#include "game/bag/bn_item_drag_data_object.h"
#include "game/bag/bn_item_drag_entry.h"
#include "game/bag/bn_item_drag_trigger.h"

void BagItem::Init(const BagItemVo& vo) {
  m_Vo = vo;
  if (engine::Image* image = m_Image.get()) image->setSprite(BNAtlasManager::SP().GetSprite(vo.IconUrl));
  PileNum(1);
}

void BagItem::PileNum(int value) {
  // Clamped, so taking one from an empty pile leaves 0 rather than -1.
  m_PileNum = value < 0 ? 0 : value;
  engine::Text* text = m_NumTxt.get();
  if (!text) return;
  // A single item shows no number.
  bool showNumber = m_PileNum > 1;
  text->sceneObject()->setActive(showNumber);
  if (showNumber) text->setText(std::to_string(m_PileNum));
}

void BagItem::Destroy() { engine::destroy(sceneObject()); }

DragDataInfoPtr BagItem::StartDrag() {
  const std::string& path = m_Vo.CustomTemplate.empty() ? DragItemTemplatePath : m_Vo.CustomTemplate;
  engine::SceneObject* image = engine::ObjectLoader::instantiate(path, nullptr);
  // Null covers both failures: no image at all, and an image without the entry component.
  BNItemDragEntry* entry = image ? image->getComponent<BNItemDragEntry>() : nullptr;
  if (!entry) {
    // The loader has logged a template it could not build; one without the entry is ours to report.
    if (image) {
      engine::log::error("BagItem " + std::to_string(m_Vo.ID) + ": drag image template \"" + path +
                         "\" has no BNItemDragEntry on its root; the item stays in the bag");
      engine::destroyImmediate(image);
    }
    return nullptr;
  }
  entry->BeginDrag(m_Vo);
  if (engine::Transform* layer = BNHelpUtils::ItemDragLayer.get()) image->transform()->setParent(layer, false);
  if (auto* trigger = image->getComponent<BNItemDragTriggerBase>()) trigger->SetBagItemVo(m_Vo);

  auto info = std::make_shared<DragDataInfo>();
  info->DragEntry = entry;
  info->Data = BNItemDragDataObject{m_Vo, false};
  // Posted last: a failed drag image returns before this, so the pile keeps its copy.
  OTEventManager::SP().ExecuteEvent(BNEvent::BagDragItem, OTEventArgs{this});
  return info;
}
