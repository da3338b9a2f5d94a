/*
 * Holds the entered code as one integer beside a count of its digits, and redraws the display
 * after each accepted change. The count picks the decimal place that the next digit fills or a
 * delete clears.
 */
#include "menus/special/lv14_mima.h"

#include <string>

#include "engine/object/scene_object.h"

void LV14mima::start() {
  selfFsm = getComponent<engine::StateMachineComponent>();
  texture3d = getComponent<engine::TextMesh>();
  setText(EmptyText);
}

void LV14mima::SRMM(int tempNum) {
  const int w = mimaweishu;
  mimaweishu = w + 1;
  // Leaving here keeps w within the three entries of kPlace.
  if (w + 1 > 3) {
    mimaweishu = 3;
    return;
  }
  static constexpr int kPlace[] = {100, 10, 1};
  // With 4 entered, w is 1, so a 7 adds 7 * 10 and 400 becomes 470.
  mima += tempNum * kPlace[w];
  SetMM();
}

void LV14mima::SCMM() {
  const int w = mimaweishu;
  mimaweishu = w - 1;
  if (w - 1 < 0) {
    mimaweishu = 0;
    return;
  }
  // Integer division drops the last digit entered: 472 / 10 * 10 is 470, and with two digits 470 /
  // 100 * 100 is 400.
  if (w == 3) mima = mima / 10 * 10;
  else if (w == 2) mima = mima / 100 * 100;
  else mima = 0;
  SetMM();
}

void LV14mima::SetMM() {
  setText(std::to_string(mima / 100 % 10) + "\t" + std::to_string(mima / 10 % 10) + "\t" + std::to_string(mima % 10));
}

void LV14mima::YZMM() {
  if (mima == ZQMM) {
    switchTo(RightState);
    return;
  }
  cuowucishu += 1;
  switchTo(cuowucishu <= 2 ? WrongState : LockedOutState);
}

void LV14mima::QCMM() {
  mimaweishu = 0;
  mima = 0;
  setText(EmptyText);
  if (engine::TextMesh* text = texture3d.get()) text->setColor(engine::Color::white());
}

void LV14mima::setText(const std::string& text) {
  if (engine::TextMesh* display = texture3d.get()) display->setText(text);
}

void LV14mima::switchTo(const char* state) {
  if (engine::StateMachineComponent* fsm = selfFsm.get()) fsm->switchState(state);
}
