#pragma once
// Mirrors the graphic on the same object about the centre of its rectangle, horizontally,
// vertically or both. Applied to each freshly built mesh, so it never accumulates. Main thread.
#include "engine/canvas/graphic.h"
#include "engine/canvas/ui_mesh.h"
#include "engine/object/registry.h"

class OTUIFlippable : public engine::Behaviour, public engine::MeshModifier {
 public:
  bool horizontal() const { return m_Horizontal; }
  void horizontal(bool value);
  bool vertical() const { return m_Veritical; }
  void vertical(bool value);

  void modifyMesh(engine::UIMesh& mesh) override;

  static void reflect(engine::ClassBuilder<OTUIFlippable>& b);

 protected:
  void onEnable() override { rebuildGraphic(); }
  void onDisable() override { rebuildGraphic(); }

 private:
  void rebuildGraphic();

  bool m_Horizontal = false;
  bool m_Veritical = false;
};
