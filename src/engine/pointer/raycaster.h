#pragma once
// Raycasters report what lies under a pointer. Each enabled raycaster on an active object is
// asked by the event system; disabling one removes its hits. Hits of all raycasters are sorted
// by compareRaycastResults before the input module takes the first.
#include <limits>
#include <vector>

#include "engine/object/component.h"
#include "engine/pointer/event_data.h"

namespace engine {

class BaseRaycaster : public Behaviour {
 public:
  // Appends the hits under `eventData.position`.
  virtual void raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
  // The camera whose view this raycaster tests (nullptr for screen overlays).
  virtual Camera* eventCamera() const = 0;
  // Between raycasters that camera depth does not order: higher first. Screen overlays (UI
  // canvases drawn over everything) return their order; others keep the lowest value.
  virtual int sortOrderPriority() const { return std::numeric_limits<int>::min(); }
  virtual int renderOrderPriority() const { return std::numeric_limits<int>::min(); }

  // Every enabled raycaster on an active object, in the order they were enabled.
  static const std::vector<BaseRaycaster*>& all();

 protected:
  void onEnable() override;
  void onDisable() override;
};

// The order of hits: camera depth (higher first), raycaster priorities (higher first), sorting
// layer (higher first), sorting order (higher first), draw depth (higher first), distance
// (nearer first), then the order found. True when `a` comes before `b`.
bool compareRaycastResults(const RaycastResult& a, const RaycastResult& b);

}  // namespace engine
