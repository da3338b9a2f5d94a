#include "ui/drag_components.h"

#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/object/scene_object.h"
#include "engine/render/camera.h"

void DragComponent::start() {
  m_IDrag = nullptr;
  for (const auto& c : sceneObject()->components())
    if (dynamic_cast<IDrag*>(c.get())) {
      m_IDrag = c.get();
      break;
    }
}

void DragComponent::startDrag() {
  if (IDrag* source = dragSource()) DragManager::SP().StartDrag(source->StartDrag());
}

void ScrollRectDragComponent::start() {
  DragComponent::start();
  engine::SceneObject* parent = sceneObject()->parent();
  m_ScrollRect = parent ? parent->getComponentInParent<engine::ScrollRect>() : nullptr;
}

void ScrollRectDragComponent::onBeginDrag(engine::PointerEventData& data) {
  m_OffsetNum = data.position.y;
  if (m_ScrollRect) m_ScrollRect->onBeginDrag(data);
}

void ScrollRectDragComponent::onDrag(engine::PointerEventData& data) {
  if (std::fabs(m_OffsetNum - data.position.y) >= m_Threshold) {
    startDrag();
    // The rest of this gesture belongs to the item drag: the list's drag ends here (or it would
    // stay dragged and never spring back), and no more drag or end-drag events reach this entry
    // or the list.
    if (m_ScrollRect) m_ScrollRect->onEndDrag(data);
    data.pointerDrag = nullptr;
    return;
  }
  if (m_ScrollRect) m_ScrollRect->onDrag(data);
}

void ScrollRectDragComponent::onEndDrag(engine::PointerEventData& data) {
  if (m_ScrollRect) m_ScrollRect->onEndDrag(data);
}

void UIDragEntry::MovePosition(engine::Camera* camera, engine::Vec3 mousePosition) {
  engine::SceneObject* parent = sceneObject()->parent();
  if (!parent || !parent->rect()) return;
  // An overlay canvas's world is the screen itself; other canvases are seen through the camera.
  engine::Canvas* canvas = parent->getComponentInParent<engine::Canvas>();
  bool overlay = canvas && canvas->isOverlay();
  engine::Vec3 world = (camera && !overlay) ? camera->screenToWorldPoint({mousePosition.x, mousePosition.y, 0})
                                            : engine::Vec3{mousePosition.x, mousePosition.y, 0};
  m_Pos = parent->transform()->inverseTransformPoint(world).xy();
  transform()->setLocalPosition({m_Pos.x, m_Pos.y, 0});
}
