/*
 * Takes the engine's hits under the pointer and appends a result for each one whose object passes
 * its own filters, in the order the hits came. Hits without a collider or scene object are
 * dropped.
 */
#include "ui/ot_2d_raycaster.h"

#include "engine/object/scene_object.h"
#include "engine/physics2d/collider2d.h"

OT2DRaycaster::OT2DRaycaster() {
  m_RaycastResults.reserve(64);
  m_OTRaycastFilters.reserve(64);
}

void OT2DRaycaster::raycast(const engine::PointerEventData& eventData,
                            std::vector<engine::RaycastResult>& resultAppendList) {
  m_RaycastResults = hitsUnder(eventData);
  for (const auto& hit : m_RaycastResults) {
    engine::SceneObject* object = hit.collider ? hit.collider->sceneObject() : nullptr;
    if (!object) continue;
    // Only the hit object's own components count, not its parents' or children's.
    for (auto& c : object->components())
      if (auto* f = dynamic_cast<const IOTRaycastFilter*>(c.get())) m_OTRaycastFilters.push_back(f);
    m_Count = static_cast<int>(m_OTRaycastFilters.size());
    // An object without filters is accepted; with filters, one that says yes is enough, so answers
    // of false and true let the hit through.
    bool accepted = m_Count == 0;
    for (const IOTRaycastFilter* f : m_OTRaycastFilters) {
      if (f->IsRaycastValid()) {
        accepted = true;
        break;
      }
    }
    if (accepted) resultAppendList.push_back(resultFor(hit, eventData));
    // Emptied after each hit, or the next object would also be judged by this one's filters.
    m_OTRaycastFilters.clear();
  }
  m_RaycastResults.clear();
}
