#pragma once
// The running clock of a level: the 3D text on its object counts whole seconds of game time as
// minutes and seconds ("1\t05"). It lives with its scene; nothing of it is saved. Main thread.
#include <string>

#include "engine/object/component.h"
#include "engine/object/registry.h"
#include "engine/render/text_mesh.h"

class LV11Time : public engine::Behaviour {
 public:
  // Seconds shown (the scene may start the clock elsewhere than 0).
  float temptime = 0;
  // Seconds accumulated towards the next tick.
  float jishiqi = 0;
  engine::Ref<engine::TextMesh> tm;

  void start() override;
  void update() override;
  // The clock text of a number of seconds: minutes, a tab, seconds in two digits.
  static std::string changeTime(float times);

  static void reflect(engine::ClassBuilder<LV11Time>& b) {
    b.field("temptime", &LV11Time::temptime).field("jishiqi", &LV11Time::jishiqi).field("tm", &LV11Time::tm);
  }
};
