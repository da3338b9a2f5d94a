#pragma once
// A slider from minValue to maxValue, left to right (or bottom to top). Pressing on it or
// dragging moves the value to the pointer's place along the handle's parent rectangle (the
// slide area); the fill rectangle spans from the start to the value and the handle sits at
// the value (both by their anchors). onValueChanged gets every new value.
#include "engine/canvas/selectable.h"
#include "engine/canvas/ui_event.h"

namespace engine {

enum class SliderDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

class Slider : public Selectable, public DragHandler, public InitializePotentialDragHandler {
 public:
  static void reflect(ClassBuilder<Slider>& b);

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  void setRange(float min, float max);
  bool wholeNumbers() const { return whole_; }
  void setWholeNumbers(bool on) { whole_ = on; setValue(value_); }
  float value() const { return value_; }
  // Clamped to the range (and rounded with wholeNumbers); a change raises onValueChanged.
  void setValue(float v) { set(v, true); }
  void setValueWithoutNotify(float v) { set(v, false); }
  float normalizedValue() const;
  void setNormalizedValue(float n) { setValue(min_ + (max_ - min_) * n); }
  SliderDirection direction() const { return direction_; }
  void setDirection(SliderDirection d) { direction_ = d; updateVisuals(); }
  UIRect* fillRect() const { return fill_.get(); }
  void setFillRect(UIRect* r) { fill_ = r; updateVisuals(); }
  UIRect* handleRect() const { return handle_.get(); }
  void setHandleRect(UIRect* r) { handle_ = r; updateVisuals(); }
  UIEvent<float>& onValueChanged() { return onValueChanged_; }

  void onPointerDown(PointerEventData& data) override;
  void onDrag(PointerEventData& data) override;
  void onInitializePotentialDrag(PointerEventData& data) override { data.useDragThreshold = false; }

 protected:
  void onEnable() override;

 private:
  void set(float v, bool notify);
  void updateVisuals();
  void moveTo(const PointerEventData& data);
  int axis() const { return direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft ? 0 : 1; }
  bool reversed() const { return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom; }

  float min_ = 0, max_ = 1, value_ = 0;
  bool whole_ = false;
  SliderDirection direction_ = SliderDirection::LeftToRight;
  Ref<UIRect> fill_;
  Ref<UIRect> handle_;
  UIEvent<float> onValueChanged_;
};

}  // namespace engine
