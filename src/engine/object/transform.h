#pragma once
// Every scene object has a Transform (UI objects a UIRect): its place relative to its parent.
// Children are kept in sibling order by the scene object; the transform offers the usual
// hierarchy operations on top of it.
#include <optional>
#include <vector>

#include "engine/object/component.h"
#include "engine/platform/math.h"

namespace engine {

class Transform : public Component {
 public:
  Transform() = default;

  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p);
  float localRotationZ() const { return localRotationZ_; }  // degrees, counter-clockwise
  void setLocalRotationZ(float degrees);
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s);

  Vec3 position() const;  // world
  void setPosition(Vec3 world);
  float rotationZ() const;  // world, degrees
  void setRotationZ(float worldDegrees);
  Vec3 lossyScale() const;

  // Local-to-world and world-to-local matrices.
  Affine localToWorld() const;
  Affine worldToLocal() const { return localToWorld().inverse(); }
  Vec3 transformPoint(Vec3 local) const { return localToWorld().apply(local); }
  Vec3 inverseTransformPoint(Vec3 world) const { return worldToLocal().apply(world); }

  Transform* parent() const;
  // Moves under a new parent (nullptr: a root of the object's scene). With worldPositionStays the
  // world placement is kept, else the local values are kept.
  void setParent(Transform* parent, bool worldPositionStays = true);
  std::size_t childCount() const;
  Transform* child(std::size_t index) const;
  int siblingIndex() const;
  // An index past the end means the last place; a negative one is a programmer error.
  void setSiblingIndex(int index);
  void setAsLastSibling();
  void setAsFirstSibling();
  // A descendant by path "A/B/C" (names of children), nullptr when missing.
  Transform* find(const std::string& path) const;
  bool isChildOf(const Transform* ancestor) const;

  // True for UIRect; the loader uses it to place the right kind on an object.
  virtual bool isUIRect() const { return false; }

 protected:
  // A change of local values; UIRect recomputes its layout here.
  virtual void onTransformChanged() {}

 private:
  Vec3 localPosition_;
  float localRotationZ_ = 0;
  Vec3 localScale_{1, 1, 1};
};

// The rectangle of a UI object: anchors (fractions of the parent's rectangle), pivot (fraction
// of its own), anchored position (pivot relative to the anchors' reference point) and size delta
// (size minus the anchors' span). The layout maths live in the canvas layer; the data is here.
class UIRect : public Transform {
 public:
  bool isUIRect() const override { return true; }

  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 anchoredPosition() const { return anchoredPosition_; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  void setAnchorMin(Vec2 v) { anchorMin_ = v; markLayoutDirty(); }
  void setAnchorMax(Vec2 v) { anchorMax_ = v; markLayoutDirty(); }
  void setPivot(Vec2 v) { pivot_ = v; markLayoutDirty(); }
  void setAnchoredPosition(Vec2 v) { anchoredPosition_ = v; markLayoutDirty(); }
  void setSizeDelta(Vec2 v) { sizeDelta_ = v; markLayoutDirty(); }

  // Set by the canvas layer when the layout changes; a counter lets caches see changes.
  std::uint64_t layoutVersion() const { return layoutVersion_; }
  void markLayoutDirty() { ++layoutVersion_; }

  // The local position the canvas layer's layout last wrote, and at which layoutVersion, so that
  // it can tell its own writes from moves made by other code. Kept here so that it lives and
  // goes with the rectangle.
  struct LaidOut {
    std::uint64_t version = 0;
    Vec2 local;
  };
  const std::optional<LaidOut>& lastLayout() const { return lastLayout_; }
  void setLastLayout(LaidOut laidOut) { lastLayout_ = laidOut; }

 private:
  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchoredPosition_;
  Vec2 sizeDelta_{100, 100};
  std::uint64_t layoutVersion_ = 0;
  std::optional<LaidOut> lastLayout_;
};

}  // namespace engine
