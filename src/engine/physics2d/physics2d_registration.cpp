/*
 * Registers the object library first, then the collider base, then the three shapes, so each class
 * comes after the base class it names.
 */
#include "engine/physics2d/physics2d_registration.h"

#include "engine/object/object_registration.h"
#include "engine/object/registry.h"
#include "engine/physics2d/collider2d.h"

namespace engine {

void registerPhysics2dLibrary() {
  registerObjectLibrary();
  registerClass<Collider2D>("Collider2D", "Component");
  registerClass<BoxCollider2D>("BoxCollider2D", "Collider2D");
  registerClass<CircleCollider2D>("CircleCollider2D", "Collider2D");
  registerClass<PolygonCollider2D>("PolygonCollider2D", "Collider2D");
}

}  // namespace engine
