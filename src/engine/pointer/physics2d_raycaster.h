#pragma once
// The raycaster for 2D colliders seen by the camera on the same object: the hits under the
// pointer along the camera's view, nearest first, each carrying the sorting layer and order of
// the hit object's renderer. Only colliders on layers in both the camera's culling mask and the
// event mask are hit; points outside the camera's viewport hit nothing.
#include "engine/object/registry.h"
#include "engine/pointer/raycaster.h"
#include "engine/physics2d/physics2d.h"

namespace engine {

class Physics2DRaycaster : public BaseRaycaster {
 public:
  void raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
  Camera* eventCamera() const override;

  // At most this many colliders per ray (0: no limit).
  int maxRayIntersections() const { return maxRayIntersections_; }
  void setMaxRayIntersections(int n) { maxRayIntersections_ = n < 0 ? 0 : n; }
  int eventMask() const { return eventMask_; }
  void setEventMask(int m) { eventMask_ = m; }

  static void reflect(ClassBuilder<Physics2DRaycaster>& b) {
    b.field("maxRayIntersections", &Physics2DRaycaster::maxRayIntersections_)
        .field("eventMask", &Physics2DRaycaster::eventMask_);
  }

 protected:
  // The raw hits, before they become raycast results (subclasses filter these).
  std::vector<RaycastHit2D> hitsUnder(const PointerEventData& eventData) const;
  // The raycast result of one hit.
  RaycastResult resultFor(const RaycastHit2D& hit, const PointerEventData& eventData) const;

 private:
  int maxRayIntersections_ = 0;
  int eventMask_ = -1;
};

}  // namespace engine
