/*
 * Turns left clicks into events: Button raises onClick, and Toggle flips its state, updates its
 * graphic and then tells its listeners.
 */
#include "engine/canvas/button.h"

namespace engine {

void Button::onPointerClick(PointerEventData& data) {
  if (data.button != InputButton::Left) return;
  press();
}

void Button::press() {
  if (!isInteractable()) return;
  onClick_.invoke();
}

void Toggle::onPointerClick(PointerEventData& data) {
  if (data.button != InputButton::Left || !isInteractable()) return;
  setIsOn(!isOn_);
}

void Toggle::onEnable() {
  Selectable::onEnable();
  // set() ignores an unchanged value, so the graphic has to be matched to the initial state here.
  showGraphic();
}

void Toggle::set(bool on, bool notify) {
  if (on == isOn_) return;
  isOn_ = on;
  showGraphic();
  if (notify) onValueChanged_.invoke(isOn_);
}

void Toggle::showGraphic() {
  if (Graphic* g = graphic_.get()) g->setEnabled(isOn_);
}

}  // namespace engine
