#pragma once
// Lays out the children of its UI object in rows of `columns` cells, left to right and top to
// bottom from its top centre, whenever their number changes: the achievement entries of a
// group, which the screen adds one by one at the template's own place. Main thread.
#include <cstddef>

#include "engine/object/component.h"
#include "engine/object/registry.h"
#include "engine/platform/math.h"

class EntryGrid : public engine::Behaviour {
 public:
  int columns = 3;
  engine::Vec2 cellSize{130, 130};
  engine::Vec2 spacing{20, 20};

  void lateUpdate() override;
  // Places every child now.
  void layOut();

  static void reflect(engine::ClassBuilder<EntryGrid>& b) {
    b.field("columns", &EntryGrid::columns).field("cellSize", &EntryGrid::cellSize).field("spacing", &EntryGrid::spacing);
  }

 private:
  std::size_t m_laidOut = static_cast<std::size_t>(-1);
};
