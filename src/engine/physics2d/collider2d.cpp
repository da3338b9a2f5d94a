/*
 * Builds world-space shapes for the colliders and tests them for containment and overlap.
 * worldShape() derives a circle or a list of points from the current transform on every call, so
 * no cached shape can go stale after a move. WorldShape then picks the test by the kinds of the
 * pair: distance for two circles, nearest edge point for circle and polygon, separating axes for
 * two polygons. A collider is handed to Physics2D while it is enabled.
 */
#include "engine/physics2d/collider2d.h"

#include <algorithm>
#include <cmath>

#include "engine/object/scene_object.h"
#include "engine/physics2d/physics2d.h"

namespace engine {

namespace {

// Positive when b lies counter-clockwise of a, zero when they are parallel.
float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// Even-odd rule: exact for any simple polygon, either winding. Points on an edge count.
bool polygonContains(const std::vector<Vec2>& poly, Vec2 p) {
  bool inside = false;
  // j trails i and starts at the last point, so the closing edge is included.
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    Vec2 a = poly[i], b = poly[j];
    Vec2 ab = b - a, ap = p - a;
    // A cross product near zero puts p on the edge's line; the two dot products keep it between
    // the end points.
    if (std::fabs(cross(ab, ap)) < 1e-6f && dot(ap, ab) >= 0 && dot(ap, ab) <= dot(ab, ab)) return true;
    // Counts the edges that a ray towards +x crosses. Comparing both ends with the same strict
    // test counts a shared corner once and leaves out horizontal edges, so the division is never
    // by zero.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

Vec2 closestOnSegment(Vec2 a, Vec2 b, Vec2 p) {
  Vec2 ab = b - a;
  float len2 = dot(ab, ab);
  // The clamp keeps the result on the segment; one of zero length yields a.
  float t = len2 > 0 ? std::clamp(dot(p - a, ab) / len2, 0.0f, 1.0f) : 0;
  return a + ab * t;
}

// Separating axes of convex polygons (the edge normals of both).
bool polygonsOverlap(const std::vector<Vec2>& a, const std::vector<Vec2>& b) {
  for (const auto* poly : {&a, &b}) {
    for (std::size_t i = 0; i < poly->size(); ++i) {
      Vec2 e = (*poly)[(i + 1) % poly->size()] - (*poly)[i];
      // Left unnormalised, since both shapes' projections are stretched by the same factor.
      Vec2 axis{-e.y, e.x};
      float minA = INFINITY, maxA = -INFINITY, minB = INFINITY, maxB = -INFINITY;
      for (Vec2 p : a) minA = std::min(minA, dot(p, axis)), maxA = std::max(maxA, dot(p, axis));
      for (Vec2 p : b) minB = std::min(minB, dot(p, axis)), maxB = std::max(maxB, dot(p, axis));
      // One axis with a gap proves the shapes apart. Spans 0..1 and 1..2 only touch, and that
      // counts as overlap.
      if (maxA < minB || maxB < minA) return false;
    }
  }
  return true;
}

bool circlePolygonOverlap(Vec2 c, float r, const std::vector<Vec2>& poly) {
  // Needed for a small circle deep inside: radius 1 in the middle of a 10 by 10 square is 5 away
  // from every edge.
  if (polygonContains(poly, c)) return true;
  for (std::size_t i = 0; i < poly.size(); ++i) {
    Vec2 q = closestOnSegment(poly[i], poly[(i + 1) % poly.size()], c);
    if (Vec2::distance(q, c) <= r) return true;
  }
  return false;
}

}  // namespace

void Collider2D::onEnable() { Physics2D::add(this); }
void Collider2D::onDisable() { Physics2D::remove(this); }

// The offset is added in local space, so it turns and scales with the object.
Vec2 Collider2D::toWorld(Vec2 local) const { return transform()->transformPoint(Vec3(local + offset_)).xy(); }

float Collider2D::worldZ() const { return transform()->position().z; }

Rect Collider2D::WorldShape::bounds() const {
  if (circle) return {center.x - radius, center.y - radius, 2 * radius, 2 * radius};
  // Without points the infinite start values below would end up in the rectangle.
  if (points.empty()) return {};
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (Vec2 p : points) x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  return {x0, y0, x1 - x0, y1 - y0};
}

bool Collider2D::WorldShape::contains(Vec2 p) const {
  if (circle) return Vec2::distance(p, center) <= radius;
  // Fewer than three points enclose no area.
  return points.size() >= 3 && polygonContains(points, p);
}

bool Collider2D::WorldShape::overlaps(const WorldShape& b) const {
  const WorldShape& a = *this;
  if (a.circle && b.circle) return Vec2::distance(a.center, b.center) <= a.radius + b.radius;
  if (a.circle) return b.points.size() >= 3 && circlePolygonOverlap(a.center, a.radius, b.points);
  if (b.circle) return a.points.size() >= 3 && circlePolygonOverlap(b.center, b.radius, a.points);
  return a.points.size() >= 3 && b.points.size() >= 3 && polygonsOverlap(a.points, b.points);
}

Rect Collider2D::bounds() const { return worldShape().bounds(); }
bool Collider2D::overlapPoint(Vec2 p) const { return worldShape().contains(p); }
bool Collider2D::overlaps(const Collider2D& other) const { return worldShape().overlaps(other.worldShape()); }

// A size that was given wins over the drawn one. With nullopt, size() and worldShape() fall back
// to size_.
std::optional<Rect> BoxCollider2D::drawnBounds() const {
  if (sizeGiven_ || !boundsSource_) return std::nullopt;
  return boundsSource_(*sceneObject());
}

Vec2 BoxCollider2D::size() const {
  if (auto drawn = drawnBounds()) return {drawn->width, drawn->height};
  return size_;
}

Collider2D::WorldShape BoxCollider2D::worldShape() const {
  WorldShape s;
  // A sprite whose pivot is off its centre draws off the object's origin: the box follows it.
  auto drawn = drawnBounds();
  // A drawn 4 by 2 rectangle centred on (1, 0) gives corners from x -1 to 3 and y -1 to 1, before
  // the offset.
  Vec2 h = (drawn ? Vec2{drawn->width, drawn->height} : size_) * 0.5f;
  Vec2 c = drawn ? drawn->center() : Vec2{};
  // The corners go round in order, because the tests take neighbouring points as edges.
  s.points = {toWorld(c + Vec2{-h.x, -h.y}), toWorld(c + Vec2{h.x, -h.y}), toWorld(c + Vec2{h.x, h.y}),
              toWorld(c + Vec2{-h.x, h.y})};
  return s;
}

Collider2D::WorldShape CircleCollider2D::worldShape() const {
  WorldShape s;
  s.circle = true;
  s.center = toWorld({0, 0});
  Vec3 scale = transform()->lossyScale();
  // The shape stays a circle under uneven scale by taking the larger axis: radius 1 at scale (2,
  // -3) becomes 3. fabs keeps mirrored objects positive.
  s.radius = radius_ * std::max(std::fabs(scale.x), std::fabs(scale.y));
  return s;
}

Collider2D::WorldShape PolygonCollider2D::worldShape() const {
  WorldShape s;
  s.points.reserve(points_.size());
  for (Vec2 p : points_) s.points.push_back(toWorld(p));
  return s;
}

}  // namespace engine
