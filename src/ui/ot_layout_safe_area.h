#pragma once
// Fits its UI rectangle to the screen's safe area (inside notches and rounded corners), one
// frame after it starts, when the canvas has its final scale. Main thread.
#include "engine/object/registry.h"
#include "engine/object/transform.h"

class OTLayoutSafeArea : public engine::Behaviour {
 public:
  void start() override;
  // The fitting itself (the routine runs it a frame after start).
  void applySafeArea();

  static void reflect(engine::ClassBuilder<OTLayoutSafeArea>&) {}

 private:
  engine::Ref<engine::UIRect> m_RectTransform;
};
