/*
 * Describes the object model's classes to the registry: each call names a class and its base, and
 * the two reflect functions pair every JSON key with the setter and getter that carry its value.
 */
#include "engine/object/object_registration.h"

#include "engine/object/registry.h"
#include "engine/object/scene_object.h"
#include "engine/object/transform.h"

namespace engine {

namespace {

void reflectTransform(ClassBuilder<Transform>& b) {
  b.property("position", &Transform::setLocalPosition, &Transform::localPosition)
      .property("rotation", &Transform::setLocalRotationZ, &Transform::localRotationZ)
      .property("scale", &Transform::setLocalScale, &Transform::localScale);
}

void reflectRect(ClassBuilder<UIRect>& b) {
  // Position, rotation and scale come from Transform.
  b.property("anchorMin", &UIRect::setAnchorMin, &UIRect::anchorMin)
      .property("anchorMax", &UIRect::setAnchorMax, &UIRect::anchorMax)
      .property("pivot", &UIRect::setPivot, &UIRect::pivot)
      .property("anchoredPosition", &UIRect::setAnchoredPosition, &UIRect::anchoredPosition)
      .property("sizeDelta", &UIRect::setSizeDelta, &UIRect::sizeDelta);
}

}  // namespace

void registerObjectLibrary() {
  // Bases are linked by name on a later lookup, so the order of these calls is free, but each base
  // string must match a registered name or inherited fields are not found.
  registerClass<Object>("Object", "");
  registerClass<SceneObject>("SceneObject", "Object");
  registerClass<Component>("Component", "Object");
  registerClass<Behaviour>("Behaviour", "Component");
  registerClass<Transform>("Transform", "Component", reflectTransform);
  registerClass<UIRect>("UIRect", "Transform", reflectRect);
}

}  // namespace engine
