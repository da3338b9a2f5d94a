/*
 * Centres the children by setting their anchored x and keeping their y, and skips frames in which
 * the child count is the one last laid out.
 */
#include "menus/stage_select/marker_row.h"

#include "engine/object/scene_object.h"
#include "engine/object/transform.h"

void StageMarkerRow::lateUpdate() {
  engine::SceneObject* row = sceneObject();
  std::size_t count = row->childCount();
  if (count == m_laidOut) return;
  m_laidOut = count;
  // Three children 40 apart start at -40 and stand at -40, 0 and 40.
  float first = -spacing * static_cast<float>(count - 1) / 2;
  for (std::size_t i = 0; i < count; ++i) {
    engine::UIRect* rect = row->child(i)->rect();
    if (rect) rect->setAnchoredPosition({first + spacing * static_cast<float>(i), rect->anchoredPosition().y});
  }
}
