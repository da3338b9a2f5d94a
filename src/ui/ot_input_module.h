#pragma once
// The game's one input module. On top of the usual pointer module rules it adds:
//  - Ban: while set nothing at all is processed (no pointer or navigation events, held pointer
//    data unchanged); touches and clicks during a ban are lost, not queued;
//  - touch and mouse are exclusive: a touch-capable device is driven by touches only;
//  - a touch's pointer data outlives the touch: all touch data is dropped together in the first
//    frame without any touch, so code can read the last raycast under a lifted finger;
//  - the focus rule: without the application focus events are ignored only on desktop system
//    families; on a phone they are processed regardless.
// Lives on the director's persistent root object. Main thread.
#include <string>

#include "engine/object/registry.h"
#include "engine/pointer/input_module.h"

class OTInputModule : public engine::PointerInputModule {
 public:
  enum class InputMode { Mouse = 0, Buttons = 1 };

  // --- The event system's contract ---------------------------------------------------------
  void updateModule() override;
  bool isModuleSupported() const override;
  bool shouldActivateModule() const override;
  void activateModule() override;
  void deactivateModule() override;
  void process() override;

  // The data kept for a pointer id (finger id, or the mouse ids), or nullptr; never creates one.
  engine::PointerEventData* GetCurPointerData(int fingerId) const { return pointerData(fingerId); }
  engine::SceneObject* GetCurrentFocusedObject() const { return m_CurrentFocusedObject.get(); }
  virtual bool ForceAutoSelect() { return false; }

  InputMode inputMode() const { return InputMode::Mouse; }
  bool allowActivationOnMobileDevice() const { return m_ForceModuleActive; }
  void allowActivationOnMobileDevice(bool v) { m_ForceModuleActive = v; }
  bool forceModuleActive() const { return m_ForceModuleActive; }
  void forceModuleActive(bool v) { m_ForceModuleActive = v; }
  float inputActionsPerSecond() const { return m_InputActionsPerSecond; }
  void inputActionsPerSecond(float v) { m_InputActionsPerSecond = v; }
  float repeatDelay() const { return m_RepeatDelay; }
  void repeatDelay(float v) { m_RepeatDelay = v; }
  const std::string& horizontalAxis() const { return m_HorizontalAxis; }
  void horizontalAxis(std::string v) { m_HorizontalAxis = std::move(v); }
  const std::string& verticalAxis() const { return m_VerticalAxis; }
  void verticalAxis(std::string v) { m_VerticalAxis = std::move(v); }
  const std::string& submitButton() const { return m_SubmitButton; }
  void submitButton(std::string v) { m_SubmitButton = std::move(v); }
  const std::string& cancelButton() const { return m_CancelButton; }
  void cancelButton(std::string v) { m_CancelButton = std::move(v); }
  // The last writer wins: there is no counter.
  bool Ban() const { return m_Ban; }
  void Ban(bool v) { m_Ban = v; }

  // Whether the game runs on a desktop system family (where the focus rule applies). Set from
  // the build target; tests switch it.
  static bool DesktopFamily() { return s_desktopFamily; }
  static void SetDesktopFamily(bool desktop) { s_desktopFamily = desktop; }

  static void reflect(engine::ClassBuilder<OTInputModule>& b) {
    b.field("m_HorizontalAxis", &OTInputModule::m_HorizontalAxis)
        .field("m_VerticalAxis", &OTInputModule::m_VerticalAxis)
        .field("m_SubmitButton", &OTInputModule::m_SubmitButton)
        .field("m_CancelButton", &OTInputModule::m_CancelButton)
        .field("m_InputActionsPerSecond", &OTInputModule::m_InputActionsPerSecond)
        .field("m_RepeatDelay", &OTInputModule::m_RepeatDelay)
        .field("m_ForceModuleActive", &OTInputModule::m_ForceModuleActive);
  }

 protected:
  bool SendUpdateEventToSelectedObject();
  bool SendMoveEventToSelectedObject();
  bool SendSubmitEventToSelectedObject();
  engine::Vec2 GetRawMoveVector() const;
  void ProcessTouchEvents();
  void ProcessTouchPress(engine::PointerEventData& pointerEvent, bool pressed, bool released);
  void ProcessMouseEvent(int id = 0);
  void ProcessMousePress(const engine::MouseButtonEventData& data);

 private:
  // Without focus on a desktop system family.
  bool withoutFocus() const;
  // The press steps shared by touches and mouse buttons; `touch` selects the enter / exit rule.
  void processPress(engine::PointerEventData& pointerEvent, bool pressed, bool released, bool touch);

  double m_PrevActionTime = 0;  // unscaled time of the last move event
  engine::Vec2 m_LastMoveVector;
  int m_ConsecutiveMoveCount = 0;
  engine::Vec2 m_LastMousePosition;
  engine::Vec2 m_MousePosition;
  engine::Ref<engine::SceneObject> m_CurrentFocusedObject;
  bool m_Ban = false;
  std::string m_HorizontalAxis = "Horizontal";
  std::string m_VerticalAxis = "Vertical";
  std::string m_SubmitButton = "Submit";
  std::string m_CancelButton = "Cancel";
  float m_InputActionsPerSecond = 10;
  float m_RepeatDelay = 0.5f;
  bool m_ForceModuleActive = false;

  static bool s_desktopFamily;
};
