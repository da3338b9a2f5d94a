/*
 * Keeps an object's placement in local values and derives the world values from them. Nothing in
 * world space is stored: each query walks up through parent() and multiplies the matrices, and the
 * world setters convert their argument into the parent's frame first. The hierarchy itself lives
 * in the SceneObject, so parent, child and find forward to it and reparenting goes through the
 * World. Sibling order is simply the order of the parent's children_ list, or of the scene's
 * roots_ list for a root.
 */
#include "engine/object/transform.h"

#include "engine/object/registry.h"
#include "engine/object/scene.h"
#include "engine/object/scene_object.h"
#include "engine/object/world.h"
#include "engine/platform/assert.h"

namespace engine {

// The field is written before the hook runs, so an override of onTransformChanged reads the new
// value.
void Transform::setLocalPosition(Vec3 p) {
  localPosition_ = p;
  onTransformChanged();
}

void Transform::setLocalRotationZ(float degrees) {
  localRotationZ_ = degrees;
  onTransformChanged();
}

void Transform::setLocalScale(Vec3 s) {
  localScale_ = s;
  onTransformChanged();
}

// Recurses up to the root, so the cost grows with depth. The parent's matrix stands on the left: a
// point passes through the local placement first, then through the ancestors.
Affine Transform::localToWorld() const {
  Affine local = Affine::trs(localPosition_, localRotationZ_, localScale_);
  Transform* p = parent();
  return p ? p->localToWorld() * local : local;
}

// An object's own rotation and scale do not move its origin, so only the parent's matrix is
// applied.
Vec3 Transform::position() const {
  Transform* p = parent();
  return p ? p->localToWorld().apply(localPosition_) : localPosition_;
}

void Transform::setPosition(Vec3 world) {
  Transform* p = parent();
  setLocalPosition(p ? p->worldToLocal().apply(world) : world);
}

float Transform::rotationZ() const { return localToWorld().rotationZ(); }

void Transform::setRotationZ(float worldDegrees) {
  Transform* p = parent();
  // A world angle of 90 under a parent turned by 30 is stored as 60. The difference is not
  // wrapped: 10 under 350 gives -340.
  setLocalRotationZ(p ? worldDegrees - p->rotationZ() : worldDegrees);
}

Vec3 Transform::lossyScale() const { return localToWorld().scale(); }

Transform* Transform::parent() const {
  SceneObject* o = sceneObject();
  return (o && o->parent()) ? o->parent()->transform() : nullptr;
}

void Transform::setParent(Transform* newParent, bool worldPositionStays) {
  SceneObject* o = sceneObject();
  if (!o) return;
  SceneObject* target = newParent ? newParent->sceneObject() : nullptr;
  if (target == o->parent()) return;
  if (target && (target == o || newParent->isChildOf(this))) return;  // would make a cycle
  // Must be taken before the reparent, because localToWorld follows whatever parent is current.
  Affine world = localToWorld();
  World::get().reparent(*o, target);
  if (worldPositionStays) {
    // An object at world x 5 put under an unrotated, unscaled parent at x 3 gets local x 2. The
    // fields are written directly so that the hook runs once, not three times.
    Affine local = newParent ? newParent->worldToLocal() * world : world;
    localPosition_ = local.t;
    localRotationZ_ = local.rotationZ();
    localScale_ = local.scale();
    onTransformChanged();
  }
}

std::size_t Transform::childCount() const { return sceneObject() ? sceneObject()->childCount() : 0; }

Transform* Transform::child(std::size_t index) const {
  SceneObject* c = sceneObject() ? sceneObject()->child(index) : nullptr;
  return c ? c->transform() : nullptr;
}

namespace {
template <class List>
int indexIn(const List& list, const SceneObject* o) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == o) return static_cast<int>(i);
  return -1;
}
}  // namespace

int Transform::siblingIndex() const {
  SceneObject* o = sceneObject();
  if (!o) return 0;
  if (o->parent()) return indexIn(o->parent()->children_, o);
  return o->scene() ? indexIn(o->scene()->roots_, o) : 0;
}

void Transform::setSiblingIndex(int index) {
  OT_ASSERT(index >= 0, "setSiblingIndex: negative index " + std::to_string(index));
  SceneObject* o = sceneObject();
  if (!o) return;
  auto& list = o->parent() ? o->parent()->children_ : o->scene()->roots_;
  int from = indexIn(list, o);
  if (from < 0) return;
  int last = static_cast<int>(list.size()) - 1;
  // Clamped to the last place, which is what setAsLastSibling relies on with its huge index.
  int to = index < 0 ? 0 : (index > last ? last : index);
  if (from == to) return;
  // Ownership is taken out first; erasing a slot that still owned the object would delete it.
  auto moving = std::move(list[from]);
  list.erase(list.begin() + from);
  // The index is the final place, counted after the erase: moving A to 2 in A B C D leaves B C D,
  // then gives B C A D.
  list.insert(list.begin() + to, std::move(moving));
}

void Transform::setAsLastSibling() { setSiblingIndex(1 << 30); }
void Transform::setAsFirstSibling() { setSiblingIndex(0); }

Transform* Transform::find(const std::string& path) const {
  SceneObject* o = sceneObject() ? sceneObject()->find(path) : nullptr;
  return o ? o->transform() : nullptr;
}

// The walk starts at the parent, so a transform is not a child of itself, and a null ancestor
// gives false.
bool Transform::isChildOf(const Transform* ancestor) const {
  for (Transform* p = parent(); p; p = p->parent())
    if (p == ancestor) return true;
  return false;
}


}  // namespace engine
