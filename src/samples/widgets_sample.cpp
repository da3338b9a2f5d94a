/*
 * Plays a drag from a list item to a target. StartDrag builds a visual from the item's image and
 * dims the item; the visual's entry ends the drag through OnDrop or ForceDestroy, and both report
 * to the item through Return before destroying the visual. The target decides by comparing the
 * payload, the item's object name, with its accepted names.
 */
#include "samples/widgets_sample.h"

#include <algorithm>

#include "engine/canvas/image.h"
#include "engine/object/world.h"

namespace {
constexpr float kDimmed = 0.35f;

void setAlpha(engine::SceneObject* o, float a) {
  if (auto* image = o->getComponent<engine::Image>()) {
    engine::Color c = image->color();
    c.a = a;
    image->setColor(c);
  }
}
}  // namespace

void OTSampleDragItem::awake() {
  // The sample may run without the game's start-up, which is what normally starts the drag loop.
  DragManager::SP().Init();
}

DragDataInfoPtr OTSampleDragItem::StartDrag() {
  // Without a dragLayer the visual goes under the root of the item's own hierarchy.
  engine::SceneObject* layer = dragLayer ? dragLayer.get() : sceneObject()->root();
  engine::SceneObject* visual = engine::World::get().createObject("Dragging" + objectName(), layer, true);
  visual->rect()->setSizeDelta(sceneObject()->rect()->sizeDelta());
  auto* image = visual->addComponent<engine::Image>();
  if (auto* own = getComponent<engine::Image>()) {
    image->setSprite(own->sprite());
    // Copied before the item is dimmed below, so the visual keeps the item's alpha while the item
    // itself drops to 0.35.
    image->setColor(own->color());
  }
  // The finger must find the target under the visual, not the visual itself.
  image->setRaycastTarget(false);
  auto* entry = visual->addComponent<OTSampleDragEntry>();
  entry->source = this;
  setAlpha(sceneObject(), kDimmed);

  auto info = std::make_shared<DragDataInfo>();
  info->DragEntry = entry;
  info->Data = objectName();
  entry->BeginDrag(info->Data);
  return info;
}

void OTSampleDragItem::Return(bool accepted) {
  setAlpha(sceneObject(), 1);
  if (accepted) sceneObject()->setActive(false);
}

void OTSampleDragEntry::OnDrop(bool isDrop, DragDataInfo&) {
  // An entry without a source still removes its visual.
  if (source) source->Return(isDrop);
  engine::destroy(sceneObject());
}

void OTSampleDragEntry::ForceDestroy() {
  if (source) source->Return(false);
  engine::destroy(sceneObject());
}

bool OTSampleDropTarget::DropJudge(DragDataInfo& dragDataInfo) {
  // The pointer form of any_cast gives null for a payload that is not a std::string, so such a
  // drop is refused instead of throwing.
  const auto* name = std::any_cast<std::string>(&dragDataInfo.Data);
  bool ok = name && std::find(accepts.begin(), accepts.end(), *name) != accepts.end();
  if (!ok && refused) refused->setActive(true);
  return ok;
}

void OTSampleDropTarget::OnDrop(DragDataInfo&) {
  if (refused) refused->setActive(false);
  if (accepted) accepted->setActive(true);
}
