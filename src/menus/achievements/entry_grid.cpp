/*
 * Polls the child count after the updates and lays the children out when it differs from the last
 * one placed. The starting value of m_laidOut is the largest size_t, so the first poll lays out
 * too. Swapping one child for another keeps the count and needs a direct call to layOut.
 */
#include "menus/achievements/entry_grid.h"

#include <algorithm>

#include "engine/object/scene_object.h"

void EntryGrid::lateUpdate() {
  if (sceneObject()->childCount() != m_laidOut) layOut();
}

void EntryGrid::layOut() {
  engine::SceneObject* self = sceneObject();
  const std::size_t count = self->childCount();
  const int perRow = std::max(1, columns);
  for (std::size_t i = 0; i < count; ++i) {
    engine::UIRect* cell = self->child(i)->rect();
    if (!cell) continue;
    const int row = static_cast<int>(i) / perRow;
    const int column = static_cast<int>(i) % perRow;
    // Rows are centred on their own cells, so a short last row stays in the middle.
    const int inRow = std::min<int>(perRow, static_cast<int>(count) - row * perRow);
    const float rowWidth = static_cast<float>(inRow) * cellSize.x + static_cast<float>(inRow - 1) * spacing.x;
    // With the default sizes a full row is 430 wide with centres at -150, 0 and 150; a last row of
    // two is 280 wide with centres at -75 and 75.
    const float x = -rowWidth / 2 + cellSize.x / 2 + static_cast<float>(column) * (cellSize.x + spacing.x);
    const float y = -cellSize.y / 2 - static_cast<float>(row) * (cellSize.y + spacing.y);
    cell->setAnchorMin({0.5f, 1});
    cell->setAnchorMax({0.5f, 1});
    cell->setAnchoredPosition({x, y});
    cell->setSizeDelta(cellSize);
  }
  m_laidOut = count;
}
