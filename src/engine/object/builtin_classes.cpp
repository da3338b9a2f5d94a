// Registration of the object model's own classes, so that data can name them.
#include "engine/object/registry.h"
#include "engine/object/scene_object.h"
#include "engine/object/transform.h"

namespace engine {

// Each property pairs a JSON field name with its setter and getter, in that order, so loading runs
// the setter instead of writing a member directly.
struct TransformFields {
  static void reflect(ClassBuilder<Transform>& b) {
    b.property("position", &Transform::setLocalPosition, &Transform::localPosition)
        .property("rotation", &Transform::setLocalRotationZ, &Transform::localRotationZ)
        .property("scale", &Transform::setLocalScale, &Transform::localScale);
  }
  static void reflectRect(ClassBuilder<UIRect>& b) {
    // Position, rotation and scale come from Transform.
    b.property("anchorMin", &UIRect::setAnchorMin, &UIRect::anchorMin)
        .property("anchorMax", &UIRect::setAnchorMax, &UIRect::anchorMax)
        .property("pivot", &UIRect::setPivot, &UIRect::pivot)
        .property("anchoredPosition", &UIRect::setAnchoredPosition, &UIRect::anchoredPosition)
        .property("sizeDelta", &UIRect::setSizeDelta, &UIRect::sizeDelta);
  }
};

namespace {
// Each base class is registered before the classes that name it as their base.
bool registerBuiltins() {
  registerClass<Object>("Object", "");
  registerClass<SceneObject>("SceneObject", "Object");
  registerClass<Component>("Component", "Object");
  registerClass<Behaviour>("Behaviour", "Component");
  registerClass<Transform>("Transform", "Component");
  registerClass<UIRect>("UIRect", "Transform");
  auto& reg = ClassRegistry::get();
  // The registry hands out const entries, and the cast lets the builder add properties to one
  // already registered. The lookup is dereferenced unchecked, so both classes must be registered
  // above.
  ClassBuilder<Transform> t(const_cast<ClassInfo&>(*reg.find("Transform")));
  TransformFields::reflect(t);
  ClassBuilder<UIRect> r(const_cast<ClassInfo&>(*reg.find("UIRect")));
  TransformFields::reflectRect(r);
  return true;
}
// Initialising this constant is what runs the registration; its value is not read.
[[maybe_unused]] const bool registered = registerBuiltins();
}  // namespace

}  // namespace engine
