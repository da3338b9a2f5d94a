#pragma once
// 2D colliders: boxes, circles and polygons on a scene object, following its world transform
// (position, rotation about z, scale) plus an offset. They take part in point and ray queries
// and in trigger overlap while enabled on an active object. There is no rigid-body simulation.
#include <optional>
#include <vector>

#include "engine/object/component.h"
#include "engine/platform/math.h"
#include "engine/object/registry.h"

namespace engine {

class Collider2D : public Component {
 public:
  Vec2 offset() const { return offset_; }
  void setOffset(Vec2 o) { offset_ = o; }
  bool isTrigger() const { return isTrigger_; }
  void setIsTrigger(bool t) { isTrigger_ = t; }

  // The shape in world coordinates. A circle reports centre and radius; other shapes a polygon
  // (counter-clockwise when the scale is positive).
  struct WorldShape {
    bool circle = false;
    Vec2 center;
    float radius = 0;
    std::vector<Vec2> points;

    Rect bounds() const;
    bool contains(Vec2 point) const;  // edges count as inside
    bool overlaps(const WorldShape& other) const;
  };
  virtual WorldShape worldShape() const = 0;
  // World axis-aligned bounds of the shape.
  Rect bounds() const;
  Vec2 worldCenter() const { return bounds().center(); }
  // The z of the collider's plane (its object's world z).
  float worldZ() const;
  bool overlapPoint(Vec2 worldPoint) const;
  // True when the two shapes overlap (touching counts).
  bool overlaps(const Collider2D& other) const;

  // Fields shared by every collider (subclasses inherit them through the registry).
  static void reflect(ClassBuilder<Collider2D>& b) {
    b.field("offset", &Collider2D::offset_).field("isTrigger", &Collider2D::isTrigger_);
  }

 protected:
  void onEnable() override;
  void onDisable() override;
  // Local shape point -> world point (offset applied first).
  Vec2 toWorld(Vec2 local) const;

  Vec2 offset_;
  bool isTrigger_ = false;
};

// A box of `size` around the offset. A box never given a size covers what its object draws,
// so authors need not measure sprites: it asks the local-bounds source (the render layer
// installs one reading the object's sprite) every time its shape is needed, and is 1 x 1 when
// the object draws nothing.
class BoxCollider2D : public Collider2D {
 public:
  // The size in local units: the given one, else the drawn bounds' size, else 1 x 1.
  Vec2 size() const;
  void setSize(Vec2 s) {
    size_ = s;
    sizeGiven_ = true;
  }
  WorldShape worldShape() const override;
  static void reflect(ClassBuilder<BoxCollider2D>& b) {
    b.property("size", &BoxCollider2D::setSize, &BoxCollider2D::size);
  }

  // Local bounds (object space, world units) of what an object draws; nullopt when it draws
  // nothing. One source for the process; installing another replaces it.
  using LocalBoundsSource = std::optional<Rect> (*)(const SceneObject&);
  static void setLocalBoundsSource(LocalBoundsSource source) { boundsSource_ = source; }

 private:
  std::optional<Rect> drawnBounds() const;

  Vec2 size_{1, 1};
  bool sizeGiven_ = false;
  static inline LocalBoundsSource boundsSource_ = nullptr;
};

class CircleCollider2D : public Collider2D {
 public:
  float radius() const { return radius_; }
  void setRadius(float r) { radius_ = r; }
  // Non-uniform scale uses the larger axis for the radius.
  WorldShape worldShape() const override;
  static void reflect(ClassBuilder<CircleCollider2D>& b) {
    b.field("radius", &CircleCollider2D::radius_);
  }

 private:
  float radius_ = 0.5f;
};

// A simple polygon in local coordinates. Point queries are exact for any simple polygon; overlap
// with other shapes is exact for convex polygons.
class PolygonCollider2D : public Collider2D {
 public:
  const std::vector<Vec2>& points() const { return points_; }
  void setPoints(std::vector<Vec2> p) { points_ = std::move(p); }
  WorldShape worldShape() const override;
  static void reflect(ClassBuilder<PolygonCollider2D>& b) {
    b.field("points", &PolygonCollider2D::points_);
  }

 private:
  std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

// Implemented by components that want to hear about trigger overlaps of their object's
// colliders. Both objects of a pair are told, each with the other collider. Called during the
// Triggers phase of the frame, after the overlaps of the whole frame were computed.
class TriggerHandler2D {
 public:
  virtual ~TriggerHandler2D() = default;
  virtual void onTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void onTriggerExit2D(Collider2D& /*other*/) {}
};

}  // namespace engine
