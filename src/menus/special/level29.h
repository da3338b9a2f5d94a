#pragma once
// Level 29's one-time button: its child "tg_btn" stays hidden on the player's first visit of the
// level and shows on every later one, in later runs too (the progress remembers the visit).
// Main thread.
#include "engine/object/component.h"
#include "engine/object/registry.h"
#include "engine/object/scene_object.h"

class Level29 : public engine::Behaviour {
 public:
  static inline const char* const ButtonName = "tg_btn";

  engine::Ref<engine::SceneObject> mTGBtn;

  void start() override;
  // Shows the button when the level was visited before, and remembers this visit.
  void Judge();

  static void reflect(engine::ClassBuilder<Level29>& b) { b.field("mTGBtn", &Level29::mTGBtn).method("Judge", &Level29::Judge); }
};
