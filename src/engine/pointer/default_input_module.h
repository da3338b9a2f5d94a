#pragma once
// The engine's input module: touches on a touch device, else the mouse; navigation from the axes
// and the submit and cancel buttons. It holds the one implementation of press, release, click
// counting, drag, drop and enter/exit. A module with other rules derives from it and overrides
// the hooks below; as it stands it serves engine tests and sample scenes.
#include <string>

#include "engine/object/registry.h"
#include "engine/pointer/input_module.h"

namespace engine {

class DefaultInputModule : public PointerInputModule {
 public:
  void process() override;
  void updateModule() override;
  bool isModuleSupported() const override;
  bool shouldActivateModule() const override;
  void activateModule() override;
  void deactivateModule() override;

  // The object under the left mouse button at the last mouse processing (nullptr on touch).
  SceneObject* currentFocusedObject() const { return currentFocusedObject_.get(); }

  // Navigation: axis and button names, repeat rate (per second) and the delay before a held
  // direction repeats; a forced module is supported and wants activation on any device.
  float inputActionsPerSecond() const { return inputActionsPerSecond_; }
  void inputActionsPerSecond(float v) { inputActionsPerSecond_ = v; }
  float repeatDelay() const { return repeatDelay_; }
  void repeatDelay(float v) { repeatDelay_ = v; }
  const std::string& horizontalAxis() const { return horizontalAxis_; }
  void horizontalAxis(std::string v) { horizontalAxis_ = std::move(v); }
  const std::string& verticalAxis() const { return verticalAxis_; }
  void verticalAxis(std::string v) { verticalAxis_ = std::move(v); }
  const std::string& submitButton() const { return submitButton_; }
  void submitButton(std::string v) { submitButton_ = std::move(v); }
  const std::string& cancelButton() const { return cancelButton_; }
  void cancelButton(std::string v) { cancelButton_ = std::move(v); }
  bool forceModuleActive() const { return forceModuleActive_; }
  void forceModuleActive(bool v) { forceModuleActive_ = v; }

  static void reflect(ClassBuilder<DefaultInputModule>&) {}

 protected:
  // --- Hooks: the rules a derived module may change -------------------------------------------
  // True while input is ignored (no module update, activation or processing): here, while the
  // application has no focus.
  virtual bool withoutFocus() const;
  // Whether a press on `pressed` continues the click sequence of the pointer's previous press
  // (then a press within the multi-click time counts one more): here, only the same object; a
  // press on nothing starts afresh.
  virtual bool continuesClickSequence(const PointerEventData& data, const SceneObject* pressed) const;
  // The exit events when a finger leaves the screen: here, every object the finger had entered.
  virtual void exitLiftedFinger(PointerEventData& data);
  // Called after the frame's touches were processed, to drop touch pointer data: here, the data
  // of every touch that ended or was cancelled this frame.
  virtual void discardTouchData();

  // --- The steps ------------------------------------------------------------------------------
  // The press and release steps of one touch, or of one mouse button when `touch` is false
  // (the mouse's enter and exit come from move processing).
  void processPress(PointerEventData& data, bool pressed, bool released, bool touch);
  void processTouchEvents();
  void processMouseEvent(int id = 0);
  bool sendUpdateEventToSelectedObject();
  bool sendMoveEventToSelectedObject();
  bool sendSubmitEventToSelectedObject();
  Vec2 rawMoveVector() const;

  // Settings; derived modules may expose them as serialised fields.
  std::string horizontalAxis_ = "Horizontal";
  std::string verticalAxis_ = "Vertical";
  std::string submitButton_ = "Submit";
  std::string cancelButton_ = "Cancel";
  float inputActionsPerSecond_ = 10;
  float repeatDelay_ = 0.5f;
  bool forceModuleActive_ = false;

 private:
  Vec2 lastMousePosition_, mousePosition_;
  Ref<SceneObject> currentFocusedObject_;
  double prevActionTime_ = 0;  // unscaled time of the last move event
  Vec2 lastMoveVector_;
  int consecutiveMoveCount_ = 0;
};

}  // namespace engine
