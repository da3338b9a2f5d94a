#pragma once
// Shows the number of the level being played (its order plus one) in the child "level_txt".
// Main thread.
#include "engine/canvas/text.h"
#include "engine/object/component.h"
#include "engine/object/registry.h"

class GameUILevelTxt : public engine::Behaviour {
 public:
  static inline const char* const TextChild = "level_txt";

  void start() override;

  static void reflect(engine::ClassBuilder<GameUILevelTxt>&) {}

 private:
  engine::Ref<engine::Text> m_LevelText;
};
