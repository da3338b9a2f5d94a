#pragma once
// The 2D raycaster of the main camera: the engine's 2D hits, minus those on objects that carry
// raycast filters (IOTRaycastFilter) none of which accepts hits right now. It filters and never
// reorders; the event system sorts the hits of all raycasters afterwards.
#include <vector>

#include "engine/object/registry.h"
#include "engine/pointer/physics2d_raycaster.h"
#include "ui/ot_raycast_filter.h"

class OT2DRaycaster : public engine::Physics2DRaycaster {
 public:
  OT2DRaycaster();
  void raycast(const engine::PointerEventData& eventData, std::vector<engine::RaycastResult>& resultAppendList) override;

  static void reflect(engine::ClassBuilder<OT2DRaycaster>&) {}

 private:
  // Kept between calls so a frame's raycasts do not allocate.
  std::vector<engine::RaycastHit2D> m_RaycastResults;
  std::vector<const IOTRaycastFilter*> m_OTRaycastFilters;
  int m_Count = 0;
};
