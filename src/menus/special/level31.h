#pragma once
// The exit of the bonus level: its back button calls LoadScene, which returns to level select.
// Main thread.
#include "engine/object/component.h"
#include "engine/object/registry.h"

class Level31 : public engine::Behaviour {
 public:
  void LoadScene();

  static void reflect(engine::ClassBuilder<Level31>& b) { b.method("LoadScene", &Level31::LoadScene); }
};
