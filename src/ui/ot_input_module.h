#pragma once
// The game's one input module. The engine's module does the pointer and navigation work; this
// one changes its rules through the engine's hooks:
//  - Ban: while set nothing at all is processed (no pointer or navigation events, held pointer
//    data unchanged); touches and clicks during a ban are lost, not queued;
//  - a touch's pointer data outlives the touch: all touch data is dropped together in the first
//    frame without any touch, so code can read the last raycast under a lifted finger;
//  - the focus rule: without the application focus events are ignored only on desktop system
//    families; on a phone they are processed regardless;
//  - a press continues the click sequence whenever it lands on the previous press object, even
//    when that is nothing, and a lifted finger's exit goes to the nearest exit handler of the
//    object it was over.
// Touch and mouse stay exclusive, as in the engine's module. Lives on the director's persistent
// root object. Main thread.
#include "engine/object/registry.h"
#include "engine/pointer/default_input_module.h"

class OTInputModule : public engine::DefaultInputModule {
 public:
  enum class InputMode { Mouse = 0, Buttons = 1 };

  void process() override;

  // The data kept for a pointer id (finger id, or the mouse ids), or nullptr; never creates one.
  engine::PointerEventData* GetCurPointerData(int fingerId) const { return pointerData(fingerId); }
  engine::SceneObject* GetCurrentFocusedObject() const { return currentFocusedObject(); }
  virtual bool ForceAutoSelect() { return false; }

  InputMode inputMode() const { return InputMode::Mouse; }
  bool allowActivationOnMobileDevice() const { return forceModuleActive(); }
  void allowActivationOnMobileDevice(bool v) { forceModuleActive(v); }
  // The last writer wins: there is no counter.
  bool Ban() const { return m_Ban; }
  void Ban(bool v) { m_Ban = v; }

  // Whether the game runs on a desktop system family (where the focus rule applies). Set from
  // the build target; tests switch it.
  static bool DesktopFamily() { return s_desktopFamily; }
  static void SetDesktopFamily(bool desktop) { s_desktopFamily = desktop; }

  static void reflect(engine::ClassBuilder<OTInputModule>& b) {
    b.field("m_HorizontalAxis", &OTInputModule::horizontalAxis_)
        .field("m_VerticalAxis", &OTInputModule::verticalAxis_)
        .field("m_SubmitButton", &OTInputModule::submitButton_)
        .field("m_CancelButton", &OTInputModule::cancelButton_)
        .field("m_InputActionsPerSecond", &OTInputModule::inputActionsPerSecond_)
        .field("m_RepeatDelay", &OTInputModule::repeatDelay_)
        .field("m_ForceModuleActive", &OTInputModule::forceModuleActive_);
  }

 protected:
  bool withoutFocus() const override;
  bool continuesClickSequence(const engine::PointerEventData& data, const engine::SceneObject* pressed) const override;
  void exitLiftedFinger(engine::PointerEventData& data) override;
  void discardTouchData() override;

 private:
  bool m_Ban = false;

  static bool s_desktopFamily;
};
