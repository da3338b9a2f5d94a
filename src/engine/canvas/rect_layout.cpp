/*
 * Computes sizes and positions of UI rectangles from their anchors and writes the resulting local
 * positions back. Sizes are worked out on demand by walking up to the nearest rectangle without a
 * UI parent, so nothing is cached here. The layout pass compares each local position with the one
 * it last wrote, which lets moves made by other code survive.
 */
#include "engine/canvas/rect_layout.h"

#include <algorithm>

#include "engine/object/scene_object.h"

namespace engine {
namespace {

const UIRect* uiParent(const UIRect& rect) {
  SceneObject* o = rect.sceneObject();
  SceneObject* p = o ? o->parent() : nullptr;
  return p ? p->rect() : nullptr;
}

Vec2 mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

void layoutOne(UIRect& rect) {
  const UIRect* parent = uiParent(rect);
  if (!parent) return;  // a canvas root: placed by its canvas
  Vec3 local = rect.localPosition();
  const auto& last = rect.lastLayout();
  // An unchanged version means that a different local position came from elsewhere. If the layout
  // last wrote x = 10 and it is now 15, the anchored x grows by 5 and the line below yields 15
  // again. With a changed version the anchors win and the difference is dropped.
  if (last && last->version == rect.layoutVersion() && (local.x != last->local.x || local.y != last->local.y))
    rect.setAnchoredPosition(rect.anchoredPosition() + Vec2{local.x - last->local.x, local.y - last->local.y});
  Vec2 p = layoutLocalPosition(rect);
  if (p.x != local.x || p.y != local.y) rect.setLocalPosition({p.x, p.y, local.z});
  // The version is read after the writes above, so a change they cause is not mistaken for a new
  // one next time.
  rect.setLastLayout({rect.layoutVersion(), p});
}

}  // namespace

Vec2 rectSize(const UIRect& rect) {
  const UIRect* parent = uiParent(rect);
  if (!parent) return rect.sizeDelta();
  // Anchors 0.25 to 0.75 in a parent 800 wide span 400; a size delta of 20 makes 420.
  Vec2 span = mul(rect.anchorMax() - rect.anchorMin(), rectSize(*parent));
  return span + rect.sizeDelta();
}

Rect localRect(const UIRect& rect) {
  Vec2 size = rectSize(rect);
  return {-rect.pivot().x * size.x, -rect.pivot().y * size.y, size.x, size.y};
}

Vec2 layoutLocalPosition(const UIRect& rect) {
  const UIRect* parent = uiParent(rect);
  if (!parent) return rect.localPosition().xy();
  Rect pr = localRect(*parent);
  Vec2 psize{pr.width, pr.height};
  Vec2 amin = Vec2{pr.x, pr.y} + mul(rect.anchorMin(), psize);
  Vec2 amax = Vec2{pr.x, pr.y} + mul(rect.anchorMax(), psize);
  // In a parent from -400 to 400, anchors 0.25 and 0.75 lie at -200 and 200. Pivot 0 takes -200,
  // and an anchored x of 10 gives -190.
  Vec2 reference = amin + mul(amax - amin, rect.pivot());
  return reference + rect.anchoredPosition();
}

Vec2 offsetMin(const UIRect& rect) { return rect.anchoredPosition() - mul(rect.sizeDelta(), rect.pivot()); }
Vec2 offsetMax(const UIRect& rect) {
  return rect.anchoredPosition() + mul(rect.sizeDelta(), Vec2{1, 1} - rect.pivot());
}

void setOffsetMin(UIRect& rect, Vec2 value) {
  Vec2 delta = value - offsetMin(rect);
  rect.setSizeDelta(rect.sizeDelta() - delta);
  // Shifting by the pivot's share keeps the opposite corner still: with pivot 0.5 and delta 10 the
  // size falls by 10 and the position rises by 5.
  rect.setAnchoredPosition(rect.anchoredPosition() + mul(delta, Vec2{1, 1} - rect.pivot()));
}

void setOffsetMax(UIRect& rect, Vec2 value) {
  Vec2 delta = value - offsetMax(rect);
  rect.setSizeDelta(rect.sizeDelta() + delta);
  rect.setAnchoredPosition(rect.anchoredPosition() + mul(delta, rect.pivot()));
}

void setSizeWithCurrentAnchors(UIRect& rect, Vec2 size) {
  Vec2 current = rectSize(rect);
  rect.setSizeDelta(rect.sizeDelta() + (size - current));
}

void worldCorners(const UIRect& rect, Vec3 (&corners)[4]) {
  Rect r = localRect(rect);
  Affine m = rect.localToWorld();
  corners[0] = m.apply({r.x, r.y, 0});
  corners[1] = m.apply({r.x, r.yMax(), 0});
  corners[2] = m.apply({r.xMax(), r.yMax(), 0});
  corners[3] = m.apply({r.xMax(), r.y, 0});
}

Rect cornerBounds(const UIRect& rect, const Affine& m) {
  Vec3 corners[4];
  worldCorners(rect, corners);
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (auto& c : corners) {
    Vec2 p = m.apply(c).xy();
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

void applyLayout(UIRect& rect) {
  SceneObject* o = rect.sceneObject();
  if (o && o->parent() && o->parent()->rect()) applyLayout(*o->parent()->rect());
  layoutOne(rect);
}

// Objects without a rectangle are passed over, but their children are still visited.
void applyLayoutTree(SceneObject& root) {
  if (UIRect* r = root.rect()) layoutOne(*r);
  for (std::size_t i = 0; i < root.childCount(); ++i) applyLayoutTree(*root.child(i));
}

}  // namespace engine
