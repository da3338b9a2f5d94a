#pragma once
// Small components of the menu scenes: the opening's way back to the title screen (bound in its
// animation), a scene that forwards straight to the title screen, and an object that hides
// itself when the scene starts. Main thread.
#include "engine/object/component.h"
#include "engine/object/registry.h"

class StartAnim : public engine::Behaviour {
 public:
  void LoadWelcomeScene();

  static void reflect(engine::ClassBuilder<StartAnim>& b) { b.method("LoadWelcomeScene", &StartAnim::LoadWelcomeScene); }
};

class Zed : public engine::Behaviour {
 public:
  void start() override;

  static void reflect(engine::ClassBuilder<Zed>&) {}
};

class HideObjectScript : public engine::Behaviour {
 public:
  void start() override;

  static void reflect(engine::ClassBuilder<HideObjectScript>&) {}
};
