/*
 * Works the row out afresh on each late update from the children's current active state, so
 * nothing has to be told when a slot appears, hides or goes.
 */
#include "game/bag/bag_slot_row.h"

#include "engine/object/scene_object.h"

void BagSlotRow::lateUpdate() { arrange(); }

void BagSlotRow::arrange() {
  engine::UIRect* row = sceneObject()->rect();
  if (!row) return;
  int placed = 0;
  for (std::size_t i = 0; i < sceneObject()->childCount(); ++i) {
    engine::SceneObject* slot = sceneObject()->child(i);
    engine::UIRect* rect = slot->rect();
    if (!rect || !slot->activeSelf()) continue;
    engine::Vec2 at{firstCentre + spacing * static_cast<float>(placed++), rect->anchoredPosition().y};
    if (rect->anchoredPosition() != at) rect->setAnchoredPosition(at);
  }
  // With the default fields, three visible slots give 84 + 136 * 2 + 84 = 440.
  float width = placed == 0 ? 0 : firstCentre + spacing * static_cast<float>(placed - 1) + endPadding;
  engine::Vec2 size{width, row->sizeDelta().y};
  if (row->sizeDelta() != size) row->setSizeDelta(size);
}
