#pragma once
// The raycaster of a canvas (on the canvas object): hits are the graphics that are raycast
// targets, drawn (active and enabled), contain the point and are not clipped away by a mask,
// deepest drawn first. Hits carry the canvas's sorting layer and order, so a canvas seen through
// a camera sorts with that camera's sprites; overlay canvases sort above every camera.
#include "engine/object/registry.h"
#include "engine/pointer/raycaster.h"

namespace engine {

class Canvas;

class GraphicRaycaster : public BaseRaycaster {
 public:
  static void reflect(ClassBuilder<GraphicRaycaster>&) {}

  void raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
  Camera* eventCamera() const override;
  // Overlay canvases draw above every camera, so their hits carry a sorting layer above every
  // real one (this base plus the canvas's own layer).
  static constexpr int kOverlaySortingLayerBase = 1 << 20;

 private:
  Canvas* canvas() const;
};

}  // namespace engine
