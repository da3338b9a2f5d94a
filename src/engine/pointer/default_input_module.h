#pragma once
// A plain input module: touches on a touch device, else the mouse; navigation from the axes and
// the submit and cancel buttons. Touch data is dropped when its touch ends. The game brings its
// own module; this one serves engine tests and sample scenes.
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

  static void reflect(ClassBuilder<DefaultInputModule>&) {}

 protected:
  // The press and release steps of one touch, or of one mouse button when `touch` is false
  // (the mouse's enter and exit come from move processing).
  void processPress(PointerEventData& data, bool pressed, bool released, bool touch);
  void processTouchEvents();
  void processMouseEvent(int id = 0);
  bool sendUpdateEventToSelectedObject();
  bool sendMoveEventToSelectedObject();
  bool sendSubmitEventToSelectedObject();

 private:
  Vec2 lastMousePosition_, mousePosition_;
  double prevActionTime_ = 0;
  Vec2 lastMoveVector_;
  int consecutiveMoveCount_ = 0;
};

}  // namespace engine
