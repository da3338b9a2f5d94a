/*
 * Creates UI objects from code. OTDrawnChild makes and places an object, OTDrawnStretched calls it
 * with anchors on the parent's corners, and OTDrawnText adds a text to an object that already
 * exists. OTDrawnOverlayRoot makes the parentless canvas to build under; it survives scene loads,
 * so its creator has to destroy it.
 */
#include "ui/ot_drawn_ui.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/graphic_raycaster.h"
#include "engine/object/world.h"

engine::SceneObject* OTDrawnChild(engine::SceneObject* parent, const std::string& name, engine::Vec2 anchorMin,
                                  engine::Vec2 anchorMax, engine::Vec2 position, engine::Vec2 size) {
  engine::SceneObject* o = engine::World::get().createObject(name, parent, true);
  engine::UIRect* r = o->rect();
  r->setAnchorMin(anchorMin);
  r->setAnchorMax(anchorMax);
  r->setAnchoredPosition(position);
  // Where the anchors lie apart, the size is added to the span between them: zero fills the
  // parent, and the dialog title's width of -40 leaves 520 of the 560 wide box.
  r->setSizeDelta(size);
  return o;
}

engine::SceneObject* OTDrawnStretched(engine::SceneObject* parent, const std::string& name) {
  return OTDrawnChild(parent, name, {0, 0}, {1, 1}, {0, 0}, {0, 0});
}

engine::Text* OTDrawnText(engine::SceneObject* o, const std::string& text, int size, engine::Color color,
                          engine::TextAnchor alignment) {
  auto* t = o->addComponent<engine::Text>();
  t->setText(text);
  t->setFontSize(size);
  t->setAlignment(alignment);
  t->setColor(color);
  // Otherwise a label would take the tap meant for the button it covers.
  t->setRaycastTarget(false);
  return t;
}

engine::SceneObject* OTDrawnOverlayRoot(const std::string& name, int sortingOrder) {
  engine::SceneObject* root = engine::World::get().createObject(name, nullptr, true);
  auto* canvas = root->addComponent<engine::Canvas>();
  canvas->setRenderMode(engine::RenderMode::ScreenSpaceOverlay);
  canvas->setSortingOrder(sortingOrder);
  auto* scaler = root->addComponent<engine::CanvasScaler>();
  scaler->setUiScaleMode(engine::ScaleMode::ScaleWithScreenSize);
  scaler->setReferenceResolution({640, 1136});
  root->addComponent<engine::GraphicRaycaster>();
  root->setHidden(true);
  root->setPersistent();
  return root;
}
