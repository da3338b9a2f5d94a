#pragma once
// Joins a view placed ready-made in a scene or template to the controller of its UI id: when the
// component wakes up it hands its own scene object to the controller's Link().
#include "engine/object/component.h"
#include "engine/object/registry.h"

class OTUILink : public engine::Behaviour {
 public:
  int UIID = 0;

  static void reflect(engine::ClassBuilder<OTUILink>& b) { b.field("UIID", &OTUILink::UIID); }

 protected:
  void awake() override;
};
