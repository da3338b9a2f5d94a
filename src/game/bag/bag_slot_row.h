#pragma once
// Lays the bag's slots out in one row, left to right in sibling order (so in order of first
// arrival), and sizes the row so that the scroll list can scroll a bag wider than the screen.
// Slots that are hidden (their last copy is being dragged) leave no gap. Runs in lateUpdate and
// touches a rectangle only when its place changes. Main thread.
#include "engine/object/component.h"
#include "engine/object/registry.h"

class BagSlotRow : public engine::Behaviour {
 public:
  float firstCentre = 84;  // from the row's left edge to the first slot's centre
  float spacing = 136;     // between neighbouring slots' centres
  float endPadding = 84;   // from the last slot's centre to the row's right edge

  void lateUpdate() override;
  // Places the slots now (tests, and lateUpdate).
  void arrange();

  static void reflect(engine::ClassBuilder<BagSlotRow>& b) {
    b.field("firstCentre", &BagSlotRow::firstCentre)
        .field("spacing", &BagSlotRow::spacing)
        .field("endPadding", &BagSlotRow::endPadding);
  }
};
