/*
 * Casts the pointer's position through the camera on the same object into the 2D physics world and
 * appends a result for each collider hit. raycast() drives the two helpers: hitsUnder() collects
 * the raw hits and resultFor() converts each one. The results go behind those already in the
 * caller's list, which is not cleared.
 */
#include "engine/pointer/physics2d_raycaster.h"

#include "engine/object/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace engine {

Camera* Physics2DRaycaster::eventCamera() const { return getComponent<Camera>(); }

std::vector<RaycastHit2D> Physics2DRaycaster::hitsUnder(const PointerEventData& eventData) const {
  Camera* camera = eventCamera();
  // Without an enabled camera the hit list is empty, so raycast() adds nothing and reports no
  // error.
  if (!camera || !camera->enabled()) return {};
  if (!camera->pixelRect().contains(eventData.position)) return {};
  Ray ray = camera->screenPointToRay(eventData.position);
  float distance = camera->farClipPlane() - camera->nearClipPlane();
  return Physics2D::getRayIntersectionAll(ray, distance, camera->cullingMask() & eventMask_, maxRayIntersections_);
}

RaycastResult Physics2DRaycaster::resultFor(const RaycastHit2D& hit, const PointerEventData& eventData) const {
  RaycastResult r;
  SceneObject* object = hit.collider->sceneObject();
  r.gameObject = object;
  r.module = Ref<BaseRaycaster>(const_cast<Physics2DRaycaster*>(this));
  r.distance = hit.distance;
  r.worldPosition = Vec3(hit.point, hit.collider->worldZ());
  r.worldNormal = {0, 0, -1};
  r.screenPosition = eventData.position;
  if (auto* renderer = object->getComponent<Renderer>()) {
    r.sortingLayer = renderer->sortingLayerID();
    r.sortingOrder = renderer->sortingOrder();
  }
  return r;
}

void Physics2DRaycaster::raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
  for (const RaycastHit2D& hit : hitsUnder(eventData)) {
    RaycastResult r = resultFor(hit, eventData);
    // Counts on from the entries already there: after 3 earlier results the first hit gets index
    // 3.
    r.index = static_cast<float>(results.size());
    results.push_back(r);
  }
}

}  // namespace engine
