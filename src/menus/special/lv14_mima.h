#pragma once
// A three-digit code lock on a 3D text display with a state machine: digit, delete, confirm and
// clear are called by the level's controls; the digits fill from the hundreds down. A confirmed
// code switches the machine to "mmzq" when right, to "mmcw" on the first two wrong attempts and
// to "GG" from the third on; what those states do is the level's. It lives with its scene (a
// replay starts afresh, the wrong attempts too). Main thread.
#include "engine/fsm/state_machine_component.h"
#include "engine/object/component.h"
#include "engine/object/registry.h"
#include "engine/render/text_mesh.h"

class LV14mima : public engine::Behaviour {
 public:
  static inline const char* const RightState = "mmzq";
  static inline const char* const WrongState = "mmcw";
  static inline const char* const LockedOutState = "GG";
  // What the display shows before any digit and after a clear.
  static inline const char* const EmptyText = "0\t0\t0\t";

  // The level's code, 000-999.
  int ZQMM = 0;
  engine::Ref<engine::StateMachineComponent> selfFsm;
  engine::Ref<engine::TextMesh> texture3d;
  // Wrong attempts so far.
  int cuowucishu = 0;
  // Digits entered, 0 to 3.
  int mimaweishu = 0;
  // The number entered so far.
  int mima = 0;

  void start() override;
  // Enters one digit; a fourth is ignored.
  void SRMM(int tempNum);
  // Removes the last digit; nothing with none entered.
  void SCMM();
  // Checks the code, whatever number of digits is entered.
  void YZMM();
  // Clears the entry (not the wrong attempts) and shows the display in white again.
  void QCMM();
  // Shows mima as three tab-separated digits.
  void SetMM();

  static void reflect(engine::ClassBuilder<LV14mima>& b) {
    b.field("ZQMM", &LV14mima::ZQMM)
        .field("selfFsm", &LV14mima::selfFsm)
        .field("texture3d", &LV14mima::texture3d)
        .field("cuowucishu", &LV14mima::cuowucishu)
        .field("mimaweishu", &LV14mima::mimaweishu)
        .field("mima", &LV14mima::mima)
        .method("SRMM", &LV14mima::SRMM)
        .method("SCMM", &LV14mima::SCMM)
        .method("YZMM", &LV14mima::YZMM)
        .method("QCMM", &LV14mima::QCMM)
        .method("SetMM", &LV14mima::SetMM);
  }

 private:
  void setText(const std::string& text);
  void switchTo(const char* state);
};
