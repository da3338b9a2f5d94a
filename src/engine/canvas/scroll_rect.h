#pragma once
// A scroll view: its content rectangle moves inside a viewport (its own rectangle unless set)
// with the pointer while dragged, then keeps the drag's velocity, slowing by decelerationRate
// per second (inertia); with elastic movement content dragged past an edge follows with
// resistance and springs back over about `elasticity` seconds; clamped movement stops at the
// edges. The handlers are virtual so that derived views can extend or replace them, and public
// so that other components can forward events to them. Movement runs in lateUpdate with
// unscaled time. onValueChanged gets the normalised position whenever the content moved.
#include "engine/canvas/canvas_update.h"
#include "engine/canvas/ui_event.h"
#include "engine/object/registry.h"
#include "engine/pointer/handlers.h"

namespace engine {

enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

class ScrollRect : public Behaviour,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler,
                   public LayoutRebuildElement {
 public:
  static void reflect(ClassBuilder<ScrollRect>& b);

  UIRect* content() const { return content_.get(); }
  void setContent(UIRect* r) { content_ = r; }
  // The viewport (the scroll view's own rectangle when unset).
  UIRect* viewport() const;
  void setViewport(UIRect* r) { viewport_ = r; }
  bool horizontal() const { return horizontal_; }
  void setHorizontal(bool on) { horizontal_ = on; }
  bool vertical() const { return vertical_; }
  void setVertical(bool on) { vertical_ = on; }
  MovementType movementType() const { return movement_; }
  void setMovementType(MovementType m) { movement_ = m; }
  float elasticity() const { return elasticity_; }
  void setElasticity(float e) { elasticity_ = e; }
  bool inertia() const { return inertia_; }
  void setInertia(bool on) { inertia_ = on; }
  float decelerationRate() const { return deceleration_; }
  void setDecelerationRate(float r) { deceleration_ = r; }
  float scrollSensitivity() const { return scrollSensitivity_; }
  void setScrollSensitivity(float s) { scrollSensitivity_ = s; }

  // Canvas units per second of the content.
  Vec2 velocity() const { return velocity_; }
  void setVelocity(Vec2 v) { velocity_ = v; }
  // 0 at the left / bottom end, 1 at the right / top end (per axis).
  Vec2 normalizedPosition();
  void setNormalizedPosition(Vec2 p);
  float horizontalNormalizedPosition() { return normalizedPosition().x; }
  void setHorizontalNormalizedPosition(float v) { setNormalizedPositionAxis(v, 0); }
  float verticalNormalizedPosition() { return normalizedPosition().y; }
  void setVerticalNormalizedPosition(float v) { setNormalizedPositionAxis(v, 1); }
  // Stops the inertia and elastic motion where the content is.
  void stopMovement() { velocity_ = {}; }
  bool dragging() const { return dragging_; }
  UIEvent<Vec2>& onValueChanged() { return onValueChanged_; }

  void onInitializePotentialDrag(PointerEventData& data) override;
  void onBeginDrag(PointerEventData& data) override;
  void onDrag(PointerEventData& data) override;
  void onEndDrag(PointerEventData& data) override;
  void onScroll(PointerEventData& data) override;
  void lateUpdate() override;
  // The layout stages: on post-layout the bounds are read again.
  void rebuild(CanvasUpdate stage) override;

 protected:
  void onEnable() override;
  void onDisable() override;
  // Moves the content (only along the axes it scrolls).
  virtual void setContentAnchoredPosition(Vec2 position);
  void updateBounds();
  // How far the content must move so that it covers the view, after moving it by `delta`.
  Vec2 calculateOffset(Vec2 delta) const;
  void setNormalizedPositionAxis(float value, int axis);
  void updatePrevData();
  // The pointer in the viewport's local space; false when it cannot be placed.
  bool pointerInView(const PointerEventData& data, Vec2& local) const;

  Ref<UIRect> content_;
  Ref<UIRect> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  MovementType movement_ = MovementType::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float deceleration_ = 0.135f;
  float scrollSensitivity_ = 1;
  UIEvent<Vec2> onValueChanged_;

  Vec2 velocity_;
  bool dragging_ = false;
  Vec2 pointerStartLocal_;
  Vec2 contentStartPosition_;
  Rect viewBounds_, contentBounds_, prevViewBounds_, prevContentBounds_;
  Vec2 prevPosition_;
  bool hasPrev_ = false;
};

// A spring towards `target` that arrives in about `smoothTime` seconds without overshoot;
// `velocity` is kept between calls.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
// How far content dragged `overStretch` units past an edge is drawn (less and less).
float rubberDelta(float overStretch, float viewSize);

}  // namespace engine
