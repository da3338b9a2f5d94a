#pragma once
// Queries over the enabled 2D colliders, and the trigger pass of the frame.
#include <vector>

#include "engine/platform/math.h"
#include "engine/physics2d/collider2d.h"

namespace engine {

// A ray in world space; 2D queries use its origin's x, y and travel along z.
struct Ray {
  Vec3 origin;
  Vec3 direction{0, 0, 1};
};

struct RaycastHit2D {
  Collider2D* collider = nullptr;  // transient: valid until colliders change
  Vec2 point;
  float distance = 0;  // along the ray, from its origin to the collider's plane
};

class Physics2D {
 public:
  static constexpr int kAllLayers = -1;

  // Colliders containing the point, in registration order.
  static std::vector<Collider2D*> overlapPointAll(Vec2 point, int layerMask = kAllLayers);
  static Collider2D* overlapPoint(Vec2 point, int layerMask = kAllLayers);
  // Every collider the ray passes through within `maxDistance`, nearest first (ties keep
  // registration order); at most `maxHits` (0: no limit).
  static std::vector<RaycastHit2D> getRayIntersectionAll(const Ray& ray, float maxDistance, int layerMask = kAllLayers,
                                                         int maxHits = 0);
  // Colliders overlapping `collider` (itself excluded).
  static std::vector<Collider2D*> overlapCollider(const Collider2D& collider, int layerMask = kAllLayers);

  // Computes which pairs with a trigger overlap now and tells both objects about pairs that
  // began or ended since the last pass (exits first, then enters). A collider that is disabled
  // or destroyed ends its pairs at that moment (exit to both sides). Run from the frame's
  // Triggers phase.
  static void updateTriggers();
  // Installs updateTriggers into FramePhase::Triggers (once; the first enabled collider does it
  // too).
  static void install();
  static void uninstall();

  // Every enabled collider on an active object, in the order they were enabled.
  static const std::vector<Collider2D*>& colliders();
  // Used by Collider2D.
  static void add(Collider2D* c);
  static void remove(Collider2D* c);
  // Forgets trigger pairs (tests).
  static void reset();
};

}  // namespace engine
