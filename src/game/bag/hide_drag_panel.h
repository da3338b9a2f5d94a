#pragma once
// Lets a level's state machines or animations hide and show the bag's background (its child
// "BG"), by method name, e.g. while a scene animation plays over the bottom of the screen.
#include "engine/object/component.h"
#include "engine/object/registry.h"

class HideDragPanel : public engine::Behaviour {
 public:
  void HideBagBG();
  void ShowBagBG();
  // Hides or shows the background of the bag of the scene; nothing when no bag is open.
  static void SetBagBackgroundActive(bool active);

  static void reflect(engine::ClassBuilder<HideDragPanel>& b) {
    b.method("HideBagBG", &HideDragPanel::HideBagBG).method("ShowBagBG", &HideDragPanel::ShowBagBG);
  }
};
