/*
 * Turns a pointer position into hits on the graphics of the canvas on the same object. The layout
 * is brought up to date first, then the graphics are walked in draw order, tested against the
 * point, and the hits are sorted and appended to the caller's list. A missing or disabled canvas
 * gives no hits and no event camera.
 */
#include "engine/canvas/graphic_raycaster.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_layout.h"
#include "engine/object/scene_object.h"

namespace engine {

Canvas* GraphicRaycaster::canvas() const {
  auto* c = getComponent<Canvas>();
  return c && c->isActiveAndEnabled() ? c : nullptr;
}

Camera* GraphicRaycaster::eventCamera() const {
  Canvas* c = canvas();
  return c ? c->eventCamera() : nullptr;
}

void GraphicRaycaster::raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
  Canvas* c = canvas();
  if (!c) return;
  c->updateLayout();
  Vec2 point = eventData.position;
  struct Hit {
    Graphic* graphic;
    int depth;
  };
  std::vector<Hit> hits;
  int depth = 0;
  c->forEachDrawnGraphic([&](Graphic& g, const std::optional<Rect>& clip) {
    // Rejected graphics use up a number too, so the depth is the place in the draw order: if
    // graphics 0 and 2 of three are hit, the results are 2, then 0.
    int d = depth++;
    UIRect* rect = g.rectTransform();
    if (!g.raycastTarget() || !rect || (clip && !clip->contains(point))) return;
    Vec2 local;
    if (!c->screenPointToLocal(*rect, point, local) || !localRect(*rect).contains(local)) return;
    if (g.raycastLocal(local)) hits.push_back({&g, d});
  });
  std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.depth > b.depth; });
  Camera* cam = c->eventCamera();
  for (const Hit& h : hits) {
    RaycastResult r;
    r.gameObject = h.graphic->sceneObject();
    r.module = this;
    r.distance = cam ? c->planeDistance() : 0;
    r.index = static_cast<float>(results.size());
    r.depth = h.depth;
    r.sortingLayer = c->sortingLayerID() + (c->isOverlay() ? kOverlaySortingLayerBase : 0);
    r.sortingOrder = c->sortingOrder();
    r.worldPosition = h.graphic->transform()->position();
    r.screenPosition = point;
    results.push_back(r);
  }
}

}  // namespace engine
