#pragma once
// A button: a click (press and release on it with the primary button, while interactable)
// raises onClick: calls bound in data, then listeners added by code.
#include "engine/canvas/selectable.h"
#include "engine/canvas/ui_event.h"

namespace engine {

class Button : public Selectable, public PointerClickHandler {
 public:
  static void reflect(ClassBuilder<Button>& b) { b.field("onClick", &Button::onClick_).method("Press", &Button::press); }

  UIEvent<>& onClick() { return onClick_; }
  void onPointerClick(PointerEventData& data) override;
  // A click from code (submit, tests).
  void press();

 private:
  UIEvent<> onClick_;
};

// A two-state switch: a click flips isOn, shows or hides its graphic (the check mark) and
// raises onValueChanged with the new state.
class Toggle : public Selectable, public PointerClickHandler {
 public:
  static void reflect(ClassBuilder<Toggle>& b) {
    b.property("isOn", &Toggle::setIsOn, &Toggle::isOn)
        .field("graphic", &Toggle::graphic_)
        .field("onValueChanged", &Toggle::onValueChanged_);
  }

  bool isOn() const { return isOn_; }
  // Changing the state raises onValueChanged (unless `notify` is false).
  void setIsOn(bool on) { set(on, true); }
  void setIsOnWithoutNotify(bool on) { set(on, false); }
  Graphic* graphic() const { return graphic_.get(); }
  void setGraphic(Graphic* g) { graphic_ = g; showGraphic(); }
  UIEvent<bool>& onValueChanged() { return onValueChanged_; }
  void onPointerClick(PointerEventData& data) override;

 protected:
  void onEnable() override;

 private:
  void set(bool on, bool notify);
  void showGraphic();
  bool isOn_ = true;
  Ref<Graphic> graphic_;
  UIEvent<bool> onValueChanged_;
};

}  // namespace engine
