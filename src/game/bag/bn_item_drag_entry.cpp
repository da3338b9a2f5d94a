/*
 * Ends a bag drag along one of three paths. A consumed copy is reported and its image destroyed at
 * once in OnDrop; a kept copy goes through land(), directly or after flyBack(); ForceDestroy
 * reports nothing. While the image flies, land() can be reached from the tween's completion or
 * from the next BagDragItem event, and m_Landed lets only the first call through.
 */
#include "game/bag/bn_item_drag_entry.h"

#include "audio/ot_audio_manager.h"
#include "core/event_manager.h"
#include "engine/canvas/image.h"
#include "engine/object/scene_object.h"
#include "engine/object/world.h"
#include "engine/tween/tween.h"
#include "game/bag/bag_panel_ctrl.h"
#include "game/bag/bn_item_drag_data_object.h"
#include "game/common/bn_atlas_manager.h"
#include "game/common/bn_event.h"
#include "ui/ot_ui_manager.h"
#include "ui/ui_config.h"

namespace {

// The slot the dragged copy came from (hidden while its last copy is out), if the bag has it.
engine::Transform* slotOf(const BNItemDragDataObject* payload) {
  auto* bag = dynamic_cast<BagPanelCtrl*>(OTUIMananger::SP().GetUICtrl(BNUIConfig::BagPanel));
  // Looked up by item ID when the drag ends, since the slot may have been removed meanwhile;
  // OnDrop then lands the copy at once.
  BagItem* slot = bag && payload ? bag->Item(payload->Vo.ID) : nullptr;
  return slot ? slot->transform() : nullptr;
}

}  // namespace

void BNItemDragEntry::BeginDrag(const std::any& data) {
  const auto* vo = std::any_cast<BagItemVo>(&data);
  engine::Image* image = getComponent<engine::Image>();
  if (!vo || !image) return;
  image->setSprite(BNAtlasManager::SP().GetSprite(vo->IconUrl));
  image->setNativeSize();
}

void BNItemDragEntry::OnDrop(bool isDrop, DragDataInfo& dragDataInfo) {
  const BNItemDragDataObject* payload = BNItemDragDataObject::From(dragDataInfo);
  if (payload && payload->IsDelete) {
    OTEventManager::SP().ExecuteEvent(BNEvent::BagItemDrop, OTEventArgs{true});
    engine::destroy(sceneObject());
    return;
  }
  if (!isDrop && refuseAudio)
    if (OTAudioManager* audio = OTAudioManager::SP()) audio->PlaySound(refuseAudio, false);
  engine::Transform* slot = slotOf(payload);
  if (slot && returnDuration > 0 && sceneObject()->parent()) flyBack(*slot);
  else land();
}

void BNItemDragEntry::flyBack(engine::Transform& slot) {
  engine::Transform* self = transform();
  engine::Transform* layer = sceneObject()->parent()->transform();
  engine::Ref<engine::Transform> target(&slot);
  const engine::Vec3 from = self->localPosition();
  // The slot's place is read every frame: the row may scroll or close up meanwhile.
  auto apply = [self, layer, target, from](float p) {
    if (!target) return;
    // The slot's world position is converted into the space of the image's parent, which
    // localPosition uses. From x 100 to x 300 at p 0.5 gives 200; z keeps its starting value.
    const engine::Vec3 to = layer->inverseTransformPoint(target->position());
    self->setLocalPosition({from.x + (to.x - from.x) * p, from.y + (to.y - from.y) * p, from.z});
  };
  m_FlyBack = engine::startTween(
      std::make_shared<engine::Tween>(engine::Ref<engine::Object>(self), returnDuration, [] {}, apply));
  engine::Ref<BNItemDragEntry> ref(this);
  m_FlyBack->setEase(engine::Ease::OutQuad).onComplete([ref] {
    if (ref) ref->land();
  });
  // A new drag must not begin while the bag still counts this copy as out: it lands first.
  OTEventManager::SP().AddEvent(BNEvent::BagDragItem, [this](const std::string&, OTEventArgs&) { land(); }, this);
}

void BNItemDragEntry::land() {
  if (m_Landed) return;
  // Set before the event goes out, so that a call coming back in while BagItemDrop is handled does
  // not report the copy twice.
  m_Landed = true;
  if (m_FlyBack) m_FlyBack->stop();
  OTEventManager::SP().RemoveAllEvent(this);
  OTEventManager::SP().ExecuteEvent(BNEvent::BagItemDrop, OTEventArgs{false});
  engine::destroy(sceneObject());
}

void BNItemDragEntry::ForceDestroy() { engine::destroy(sceneObject()); }

void BNItemDragEntry::onDestroy() {
  UIDragEntry::onDestroy();
  // Needed when the image is destroyed in mid-flight: the BagDragItem handler holds a raw this.
  OTEventManager::SP().RemoveAllEvent(this);
}
