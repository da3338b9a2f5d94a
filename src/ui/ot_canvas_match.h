#pragma once
// Sets up the canvas scaler on the same object to scale with the screen against the design
// resolution, matching the side the framework's screen adaptation chose. Main thread.
#include "engine/object/component.h"
#include "engine/object/registry.h"

class OTCanvasMatch : public engine::Behaviour {
 public:
  void start() override;

  static void reflect(engine::ClassBuilder<OTCanvasMatch>&) {}
};
