/*
 * Mirrors a graphic's vertices about the centre of its rectangle. Changing a flag, or enabling or
 * disabling the component, marks the graphic's vertices dirty so that its mesh is built again and
 * passes through modifyMesh.
 */
#include "ui/ot_ui_flippable.h"

#include "engine/canvas/rect_layout.h"
#include "engine/object/scene_object.h"

void OTUIFlippable::reflect(engine::ClassBuilder<OTUIFlippable>& b) {
  b.property("m_Horizontal", &OTUIFlippable::horizontal, &OTUIFlippable::horizontal)
      .property("m_Veritical", &OTUIFlippable::vertical, &OTUIFlippable::vertical);
}

void OTUIFlippable::horizontal(bool value) {
  m_Horizontal = value;
  rebuildGraphic();
}

void OTUIFlippable::vertical(bool value) {
  m_Veritical = value;
  rebuildGraphic();
}

void OTUIFlippable::rebuildGraphic() {
  if (auto* graphic = getComponent<engine::Graphic>()) graphic->setVerticesDirty();
}

void OTUIFlippable::modifyMesh(engine::UIMesh& mesh) {
  engine::UIRect* rect = sceneObject() ? sceneObject()->rect() : nullptr;
  if (!rect) return;
  engine::Vec2 c = engine::localRect(*rect).center();
  for (engine::Vertex& v : mesh.vertices) {
    // Equal to 2 * c.x - x: with the centre at 50, a vertex at 10 moves to 90 and one at 50 stays.
    if (m_Horizontal) v.position.x += (c.x - v.position.x) * 2;
    if (m_Veritical) v.position.y += (c.y - v.position.y) * 2;
  }
}
