/*
 * Keeps a number within a range and shows it through the anchors of a fill and a handle rectangle.
 * Pointer presses and drags go through moveTo, which turns a screen position into a 0..1 fraction;
 * that fraction and the code setters end in set, the one place that clamps, rounds, stores,
 * redraws and notifies.
 */
#include "engine/canvas/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_layout.h"
#include "engine/object/scene_object.h"

namespace engine {

void Slider::reflect(ClassBuilder<Slider>& b) {
  b.field("minValue", &Slider::min_)
      .field("maxValue", &Slider::max_)
      .field("wholeNumbers", &Slider::whole_)
      .field("value", &Slider::value_)
      .field("direction", &Slider::direction_)
      .field("fillRect", &Slider::fill_)
      .field("handleRect", &Slider::handle_)
      .field("onValueChanged", &Slider::onValueChanged_)
      .method("SetValue", &Slider::setValue);
}

void Slider::setRange(float min, float max) {
  min_ = min;
  max_ = max;
  // A narrower range can change the value and so raise the event: 8 becomes 5 when the range
  // shrinks to 0..5.
  setValue(value_);
}

float Slider::normalizedValue() const { return max_ == min_ ? 0 : (value_ - min_) / (max_ - min_); }

void Slider::set(float v, bool notify) {
  float lo = std::min(min_, max_), hi = std::max(min_, max_);
  v = std::clamp(v, lo, hi);
  if (whole_) v = std::round(v);
  if (v == value_) {
    // The range may have changed around an equal value: 5 moves from 0.5 to 0.25 of the way when
    // 0..10 becomes 0..20.
    updateVisuals();
    return;
  }
  // Stored before the event, so a listener that reads the value sees the new one, and one that
  // sets it again stops at the equality check.
  value_ = v;
  updateVisuals();
  if (notify) onValueChanged_.invoke(value_);
}

void Slider::onEnable() {
  // Reflected fields are written without going through set, so loaded data is clamped and rounded
  // here, with no event.
  Selectable::onEnable();
  set(value_, false);
}

void Slider::updateVisuals() {
  float n = normalizedValue();
  int a = axis();
  auto setAxis = [a](Vec2 v, float value) {
    if (a == 0) v.x = value;
    else v.y = value;
    return v;
  };
  // At n = 0.25 the fill spans anchors 0 to 0.25, or 0.75 to 1 when reversed; the cross axis keeps
  // its anchors.
  if (UIRect* fill = fill_.get()) {
    fill->setAnchorMin(setAxis(fill->anchorMin(), reversed() ? 1 - n : 0));
    fill->setAnchorMax(setAxis(fill->anchorMax(), reversed() ? 1 : n));
  }
  if (UIRect* handle = handle_.get()) {
    float at = reversed() ? 1 - n : n;
    handle->setAnchorMin(setAxis(handle->anchorMin(), at));
    handle->setAnchorMax(setAxis(handle->anchorMax(), at));
  }
}

void Slider::moveTo(const PointerEventData& data) {
  // The slide area is the handle's parent, else the fill's parent, else the slider itself.
  UIRect* area = nullptr;
  for (UIRect* r : {handle_.get(), fill_.get()})
    if (r && r->sceneObject()->parent() && r->sceneObject()->parent()->rect()) {
      area = r->sceneObject()->parent()->rect();
      break;
    }
  if (!area) area = sceneObject()->rect();
  Canvas* canvas = area ? area->sceneObject()->getComponentInParent<Canvas>() : nullptr;
  if (!canvas) return;
  applyLayout(*area);
  Vec2 local;
  if (!canvas->screenPointToLocal(*area, data.position, local)) return;
  Rect r = localRect(*area);
  float span = axis() == 0 ? r.width : r.height;
  if (span <= 0) return;
  // With r.x = -100, width 200 and local.x = 50, t is 0.75; right to left that gives 0.25, which
  // is 2.5 in a 0..10 range.
  float t = axis() == 0 ? (local.x - r.x) / span : (local.y - r.y) / span;
  t = std::clamp(t, 0.0f, 1.0f);
  setNormalizedValue(reversed() ? 1 - t : t);
}

void Slider::onPointerDown(PointerEventData& data) {
  Selectable::onPointerDown(data);
  if (data.button != InputButton::Left || !isInteractable()) return;
  moveTo(data);
}

void Slider::onDrag(PointerEventData& data) {
  if (data.button != InputButton::Left || !isInteractable()) return;
  moveTo(data);
}

}  // namespace engine
