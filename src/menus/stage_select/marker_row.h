#pragma once
// Lays its children out in one centred horizontal row, `spacing` canvas units apart, whenever
// their number changes: the achievement markers a tile creates under it all arrive at the
// template's own place. Main thread.
#include <cstddef>

#include "engine/object/component.h"
#include "engine/object/registry.h"

class StageMarkerRow : public engine::Behaviour {
 public:
  float spacing = 40;

  void lateUpdate() override;

  static void reflect(engine::ClassBuilder<StageMarkerRow>& b) { b.field("spacing", &StageMarkerRow::spacing); }

 private:
  std::size_t m_laidOut = 0;
};
