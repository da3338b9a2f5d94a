/*
 * Answers a component's questions from its owning scene object, with null or empty fallbacks when
 * it has none, and leaves enabling to the World.
 */
#include "engine/object/component.h"

#include "engine/object/scene_object.h"
#include "engine/object/world.h"

namespace engine {

Component::~Component() = default;

Transform* Component::transform() const { return owner_ ? owner_->transform() : nullptr; }

const std::string& Component::objectName() const {
  // Static because the method returns a reference.
  static const std::string none;
  return owner_ ? owner_->name() : none;
}

void Component::setEnabled(bool enabled) { World::get().setEnabled(*this, enabled); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && awakened_ && owner_ && owner_->activeInHierarchy();
}

}  // namespace engine
