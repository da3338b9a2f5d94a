#pragma once
// A temporary title screen until the real welcome screen exists: its "Play" button starts the
// first level through the level manager, as level select will.
#include <string>

#include "engine/object/component.h"
#include "engine/object/registry.h"

class TemporaryTitleScreen : public engine::Behaviour {
 public:
  std::string levelID = "s1";

  void Play();

  static void reflect(engine::ClassBuilder<TemporaryTitleScreen>& b) {
    b.field("levelID", &TemporaryTitleScreen::levelID).method("Play", &TemporaryTitleScreen::Play);
  }
};
