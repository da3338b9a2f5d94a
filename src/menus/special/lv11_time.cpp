#include "menus/special/lv11_time.h"

#include "engine/object/scene_object.h"
#include "engine/runtime/time.h"

void LV11Time::start() { tm = getComponent<engine::TextMesh>(); }

void LV11Time::update() {
  jishiqi += engine::Time::deltaTime();
  if (jishiqi < 1) return;
  // The part beyond a whole second is kept for the next tick (and a long frame ticks more than
  // once), so the clock keeps pace with game time whatever the frame rate.
  while (jishiqi >= 1) {
    temptime += 1;
    jishiqi -= 1;
  }
  if (engine::TextMesh* text = tm.get()) text->setText(changeTime(temptime));
}

std::string LV11Time::changeTime(float times) {
  const int total = static_cast<int>(times);
  const int m = total / 60;
  const int s = total % 60;
  return std::to_string(m) + (s < 10 ? "\t0" : "\t") + std::to_string(s);
}
