#pragma once
// A stand-in title screen until the real welcome screen exists: its "Play" button starts the
// first level through the level manager, as level select will.
#include <string>

#include "engine/object/component.h"
#include "engine/object/registry.h"

class WelcomePlaceholder : public engine::Behaviour {
 public:
  std::string levelID = "s1";

  void Play();

  static void reflect(engine::ClassBuilder<WelcomePlaceholder>& b) {
    b.field("levelID", &WelcomePlaceholder::levelID).method("Play", &WelcomePlaceholder::Play);
  }
};
