/*
 * Moves a content rectangle inside a viewport in answer to drags, the wheel, inertia and a spring
 * at the edges. Both rectangles are measured in the viewport's local space, and the decisions
 * about edges rest on those cached bounds, so they must be refreshed after the content moves and
 * before an offset is computed. Pointer handlers set the position directly; the late update then
 * adds free motion, measures the drag's velocity and reports changes against the previously
 * recorded state.
 */
#include "engine/canvas/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_layout.h"
#include "engine/object/scene_object.h"
#include "engine/runtime/time.h"

namespace engine {

namespace {
// These let the loops below treat x (axis 0) and y (axis 1) alike; at() gives a reference to write
// through, get() a copy.
float& at(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float get(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
float minOf(const Rect& r, int axis) { return axis == 0 ? r.x : r.y; }
float sizeOf(const Rect& r, int axis) { return axis == 0 ? r.width : r.height; }
}  // namespace

float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // Keeps the division below finite when the smooth time is zero.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * dt;
  // Approximates exp(-x) and stays between 0 and 1 for a positive time step, so long frames do not
  // make the spring blow up.
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // Never pass the target.
  if ((target - current > 0) == (output > target)) {
    output = target;
    velocity = dt > 0 ? (output - target) / dt : 0;
  }
  return output;
}

float rubberDelta(float overStretch, float viewSize) {
  if (viewSize <= 0) return 0;
  // The result approaches viewSize but never reaches it: 100 units past the edge of a view of 550
  // give k = 1 - 1 / 1.1, about 0.091, and so about 50 units.
  float k = 1.0f - 1.0f / (std::fabs(overStretch) * 0.55f / viewSize + 1.0f);
  return k * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

void ScrollRect::reflect(ClassBuilder<ScrollRect>& b) {
  b.field("content", &ScrollRect::content_)
      .field("viewport", &ScrollRect::viewport_)
      .field("horizontal", &ScrollRect::horizontal_)
      .field("vertical", &ScrollRect::vertical_)
      .field("movementType", &ScrollRect::movement_)
      .field("elasticity", &ScrollRect::elasticity_)
      .field("inertia", &ScrollRect::inertia_)
      .field("decelerationRate", &ScrollRect::deceleration_)
      .field("scrollSensitivity", &ScrollRect::scrollSensitivity_)
      .field("onValueChanged", &ScrollRect::onValueChanged_);
}

UIRect* ScrollRect::viewport() const {
  if (UIRect* v = viewport_.get()) return v;
  return sceneObject() ? sceneObject()->rect() : nullptr;
}

void ScrollRect::onEnable() { CanvasUpdateRegistry::registerForLayoutRebuild(this); }

// Ending the drag here keeps a later enable from resuming it with an old start point.
void ScrollRect::onDisable() {
  dragging_ = false;
  velocity_ = {};
}

void ScrollRect::rebuild(CanvasUpdate stage) {
  if (stage != CanvasUpdate::PostLayout) return;
  updateBounds();
  // Recording the state after layout makes lateUpdate compare with it, so a change the layout made
  // is not reported as scrolling.
  updatePrevData();
}

void ScrollRect::updateBounds() {
  UIRect* view = viewport();
  UIRect* content = content_.get();
  if (!view) return;
  applyLayout(*view);
  viewBounds_ = localRect(*view);
  if (!content) {
    contentBounds_ = {};
    return;
  }
  applyLayout(*content);
  Rect inView = cornerBounds(*content, view->worldToLocal());
  Vec2 size{inView.width, inView.height};
  Vec2 centre = inView.center();
  // Content smaller than the view behaves as if it filled it, anchored at its pivot.
  Vec2 pivot = content->pivot();
  for (int axis = 0; axis < 2; ++axis) {
    float excess = sizeOf(viewBounds_, axis) - get(size, axis);
    if (excess > 0) {
      // The edge at the pivot stays put. In a view from 0 to 100, content from 0 to 60 with pivot
      // 0 has an excess of 40: the centre moves from 30 to 50, giving bounds from 0 to 100.
      at(centre, axis) -= excess * (get(pivot, axis) - 0.5f);
      at(size, axis) = sizeOf(viewBounds_, axis);
    }
  }
  contentBounds_ = {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

Vec2 ScrollRect::calculateOffset(Vec2 delta) const {
  Vec2 offset;
  if (movement_ == MovementType::Unrestricted) return offset;
  for (int axis = 0; axis < 2; ++axis) {
    if (axis == 0 ? !horizontal_ : !vertical_) continue;
    float cmin = minOf(contentBounds_, axis) + get(delta, axis);
    float cmax = cmin + sizeOf(contentBounds_, axis);
    float vmin = minOf(viewBounds_, axis), vmax = vmin + sizeOf(viewBounds_, axis);
    // A negative minOffset is a gap at the low edge, a positive maxOffset one at the high edge.
    // With the view from 0 to 100, content from 10 to 210 gives -10 and content from -120 to 80
    // gives 20. updateBounds makes the content at least as large as the view, so both gaps cannot
    // occur on one axis.
    float minOffset = vmin - cmin, maxOffset = vmax - cmax;
    if (minOffset < -0.001f) at(offset, axis) = minOffset;
    else if (maxOffset > 0.001f) at(offset, axis) = maxOffset;
  }
  return offset;
}

void ScrollRect::setContentAnchoredPosition(Vec2 position) {
  UIRect* content = content_.get();
  if (!content) return;
  Vec2 now = content->anchoredPosition();
  if (!horizontal_) position.x = now.x;
  if (!vertical_) position.y = now.y;
  if (position == now) return;
  content->setAnchoredPosition(position);
  // Callers go on to use the bounds, which must match the new position.
  updateBounds();
}

bool ScrollRect::pointerInView(const PointerEventData& data, Vec2& local) const {
  UIRect* view = viewport();
  Canvas* canvas = view ? view->sceneObject()->getComponentInParent<Canvas>() : nullptr;
  return canvas && canvas->screenPointToLocal(*view, data.position, local);
}

void ScrollRect::onInitializePotentialDrag(PointerEventData& data) {
  if (data.button != InputButton::Left) return;
  // Stops inertia even if no drag follows; content past an elastic edge still springs back in
  // lateUpdate.
  velocity_ = {};
}

void ScrollRect::onBeginDrag(PointerEventData& data) {
  if (data.button != InputButton::Left || !isActiveAndEnabled() || !content_) return;
  updateBounds();
  // Without a start point dragging_ stays as it was, and onDrag ignores moves unless it is set.
  if (!pointerInView(data, pointerStartLocal_)) return;
  contentStartPosition_ = content_->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::onDrag(PointerEventData& data) {
  if (!dragging_ || data.button != InputButton::Left || !isActiveAndEnabled() || !content_) return;
  Vec2 local;
  if (!pointerInView(data, local)) return;
  updateBounds();
  // Measured from the start of the drag, not from the last event, so the edge resistance does not
  // build up over many events.
  Vec2 position = contentStartPosition_ + (local - pointerStartLocal_);
  Vec2 offset = calculateOffset(position - content_->anchoredPosition());
  position += offset;
  if (movement_ == MovementType::Elastic) {
    // The position was just put back on the edge; this lets part of the overshoot through. Dragged
    // 100 past the edge of a view of 550, the content ends about 50 past it.
    if (offset.x != 0) position.x -= rubberDelta(offset.x, viewBounds_.width);
    if (offset.y != 0) position.y -= rubberDelta(offset.y, viewBounds_.height);
  }
  setContentAnchoredPosition(position);
}

void ScrollRect::onEndDrag(PointerEventData& data) {
  if (data.button != InputButton::Left) return;
  dragging_ = false;
}

void ScrollRect::onScroll(PointerEventData& data) {
  if (!isActiveAndEnabled() || !content_) return;
  updateBounds();
  Vec2 delta = data.scrollDelta;
  // Wheel down scrolls the content up.
  delta.y *= -1;
  if (vertical_ && !horizontal_) {
    // With a single scrolling axis the stronger wheel direction drives it: x = 3 and y = 1 scroll
    // a vertical view by 3.
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal_ && !vertical_) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  Vec2 position = content_->anchoredPosition() + delta * scrollSensitivity_;
  // Only clamped movement is held at the edge here; elastic content may pass it and is pulled back
  // by lateUpdate.
  if (movement_ == MovementType::Clamped) position += calculateOffset(position - content_->anchoredPosition());
  setContentAnchoredPosition(position);
  updateBounds();
}

void ScrollRect::lateUpdate() {
  UIRect* content = content_.get();
  if (!content) return;
  updateBounds();
  float dt = Time::unscaledDeltaTime();
  // The code below divides by dt, so a frame without elapsed time neither moves the content nor
  // fires the event.
  if (dt <= 0) return;
  Vec2 offset = calculateOffset({});
  if (!dragging_ && (!(offset == Vec2{}) || !(velocity_ == Vec2{}))) {
    Vec2 position = content->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      if (movement_ == MovementType::Elastic && get(offset, axis) != 0) {
        float speed = get(velocity_, axis);
        float now = get(position, axis);
        // The target is the edge itself: the present position plus the offset still missing.
        at(position, axis) = smoothDamp(now, now + get(offset, axis), speed, elasticity_, dt);
        if (std::fabs(speed) < 1) speed = 0;
        at(velocity_, axis) = speed;
      } else if (inertia_) {
        // The power makes the slowing independent of the frame rate: at a rate of 0.135, a
        // velocity of 1000 is 135 after one second, however many frames that took. Below 1 it
        // snaps to 0 so that the motion ends.
        float v = get(velocity_, axis) * std::pow(deceleration_, dt);
        if (std::fabs(v) < 1) v = 0;
        at(velocity_, axis) = v;
        at(position, axis) += v * dt;
      } else {
        at(velocity_, axis) = 0;
      }
    }
    if (movement_ == MovementType::Clamped) {
      offset = calculateOffset(position - content->anchoredPosition());
      position += offset;
    }
    setContentAnchoredPosition(position);
  }
  if (dragging_ && inertia_) {
    // Needs prevPosition_ from before this frame's update, so it must run ahead of updatePrevData.
    // The blend evens out jerky input: a dt of 0.02 takes over 20% of the fresh velocity.
    Vec2 fresh = (content->anchoredPosition() - prevPosition_) / dt;
    float k = std::min(1.0f, dt * 10);
    velocity_ = velocity_ + (fresh - velocity_) * k;
  }
  // A change of bounds counts as well, so resizing the view or the content can fire the event with
  // the content's anchored position unchanged.
  if (!hasPrev_ || !(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
      !(content->anchoredPosition() == prevPosition_)) {
    onValueChanged_.invoke(normalizedPosition());
    updatePrevData();
  }
}

void ScrollRect::updatePrevData() {
  prevPosition_ = content_ ? content_->anchoredPosition() : Vec2{};
  prevViewBounds_ = viewBounds_;
  prevContentBounds_ = contentBounds_;
  hasPrev_ = true;
}

Vec2 ScrollRect::normalizedPosition() {
  updateBounds();
  Vec2 out;
  for (int axis = 0; axis < 2; ++axis) {
    float hidden = sizeOf(contentBounds_, axis) - sizeOf(viewBounds_, axis);
    float vmin = minOf(viewBounds_, axis), cmin = minOf(contentBounds_, axis);
    // Content 300 long in a view of 100 hides 200; with its low edge 50 below the view's the
    // result is 0.25. Nothing is clamped, so overshoot gives values outside 0 to 1. With nothing
    // hidden the answer is 0 or 1.
    at(out, axis) = hidden <= 0.001f ? (vmin > cmin + 0.001f ? 1.0f : 0.0f) : (vmin - cmin) / hidden;
  }
  return out;
}

void ScrollRect::setNormalizedPosition(Vec2 p) {
  setNormalizedPositionAxis(p.x, 0);
  setNormalizedPositionAxis(p.y, 1);
}

void ScrollRect::setNormalizedPositionAxis(float value, int axis) {
  UIRect* content = content_.get();
  if (!content) return;
  updateBounds();
  float hidden = sizeOf(contentBounds_, axis) - sizeOf(viewBounds_, axis);
  float targetMin = minOf(viewBounds_, axis) - value * hidden;
  Vec2 pos = content->anchoredPosition();
  // Shifts the position by the distance from the present low edge to the wanted one. This writes
  // to the content directly, so it also moves an axis on which scrolling is turned off.
  float moved = get(pos, axis) + targetMin - minOf(contentBounds_, axis);
  if (std::fabs(get(pos, axis) - moved) > 0.01f) {
    at(pos, axis) = moved;
    content->setAnchoredPosition(pos);
    at(velocity_, axis) = 0;
    updateBounds();
  }
}

}  // namespace engine
