/*
 * Turns the screen's safe area into offsets of the object's rectangle. start stores the rectangle
 * and begins a routine that waits one frame before calling applySafeArea, which does nothing while
 * no rectangle is stored.
 */
#include "ui/ot_layout_safe_area.h"

#include "engine/canvas/rect_layout.h"
#include "engine/canvas/safe_area.h"
#include "engine/platform/screen.h"
#include "engine/object/scene_object.h"
#include "engine/runtime/routine.h"
#include "ui/ot_ui_adaptation.h"

namespace {
engine::Routine fitNextFrame(OTLayoutSafeArea* self) {
  co_await engine::waitNextFrame();
  self->applySafeArea();
}
}  // namespace

void OTLayoutSafeArea::start() {
  m_RectTransform = sceneObject()->rect();
  engine::startRoutine(this, fitNextFrame(this), "safeArea");
}

void OTLayoutSafeArea::applySafeArea() {
  if (!m_RectTransform) return;
  engine::UIRect& rect = *m_RectTransform;
  // The offsets move the object; its place is kept as it was.
  engine::Vec3 local = rect.localPosition();
  engine::Rect area = engine::SafeArea::get();
  float s = OTGetUIAdaptation().UIScale;
  float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  engine::setOffsetMin(rect, {area.x * s, area.y * s});
  // The upper offsets count inwards from the far edges, hence the minus: with a width of 1000,
  // area.x 50, area.width 900 and scale 0.5, left is 25 and right is -25.
  engine::setOffsetMax(rect, {-(w - area.x - area.width) * s, -(h - area.y - area.height) * s});
  rect.setLocalPosition(local);
}
