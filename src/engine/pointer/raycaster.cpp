/*
 * Keeps one shared list of enabled raycasters and ranks the hits they report. Enabling appends to
 * the list and disabling erases from it. all() hands out that live list, so a loop over it must
 * not switch raycasters on or off.
 */
#include "engine/pointer/raycaster.h"

#include <algorithm>

#include "engine/render/camera.h"

namespace engine {

namespace {
std::vector<BaseRaycaster*>& raycasters() {
  static std::vector<BaseRaycaster*> list;
  return list;
}
}  // namespace

const std::vector<BaseRaycaster*>& BaseRaycaster::all() { return raycasters(); }

void BaseRaycaster::onEnable() {
  auto& list = raycasters();
  if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void BaseRaycaster::onDisable() { std::erase(raycasters(), this); }

bool compareRaycastResults(const RaycastResult& a, const RaycastResult& b) {
  BaseRaycaster* ma = a.module.get();
  BaseRaycaster* mb = b.module.get();
  if (ma != mb && ma && mb) {
    Camera* ca = ma->eventCamera();
    Camera* cb = mb->eventCamera();
    // Skipped when either side has no camera, as with a screen overlay. The overlay's own order,
    // say 0, then beats the lowest-int default of the others.
    if (ca && cb && ca->depth() != cb->depth()) return ca->depth() > cb->depth();
    if (ma->sortOrderPriority() != mb->sortOrderPriority()) return ma->sortOrderPriority() > mb->sortOrderPriority();
    if (ma->renderOrderPriority() != mb->renderOrderPriority())
      return ma->renderOrderPriority() > mb->renderOrderPriority();
  }
  if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
  // Draw depth only orders hits of one raycaster (graphics of one canvas).
  if (a.depth != b.depth && ma == mb) return a.depth > b.depth;
  if (a.distance != b.distance) return a.distance < b.distance;
  return a.index < b.index;
}

}  // namespace engine
