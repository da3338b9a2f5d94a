#pragma once
// The base of every component that draws into a camera's pass: sprites, 3D text, and (in the
// canvas layer) canvases that render through a camera. A camera draws the renderers it sees in
// this order: sorting layer (the order of the project settings' "sortingLayers", "Default"
// first), then sorting order, then distance from the camera (larger z first), then the order
// in which they were enabled. Renderers register themselves while enabled on an active object.
#include <memory>
#include <string>

#include "engine/object/component.h"
#include "engine/platform/math.h"
#include "engine/object/registry.h"
#include "engine/render/material.h"
#include "engine/render/mesh_batch.h"
#include "engine/scene/resource_field.h"

namespace engine {

class Camera;

// What a renderer draws with: the batch of the pass and the camera's projection.
struct DrawContext {
  MeshBatch& batch;
  const Camera& camera;
  Affine worldToScreen;  // world point -> screen pixels (z ignored)
  Vec2 project(Vec3 world) const { return worldToScreen.apply(world).xy(); }
};

class Renderer : public Component {
 public:
  const std::string& sortingLayerName() const { return sortingLayerName_; }
  // An unknown layer name draws on "Default" (logged once per name).
  void setSortingLayerName(const std::string& name);
  // The layer's position in the project settings' list (its id and its value are the same).
  int sortingLayerID() const;
  int sortingOrder() const { return sortingOrder_; }
  void setSortingOrder(int order) { sortingOrder_ = order; }

  // The material shared with other renderers (may be null: plain drawing).
  const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
  void setSharedMaterial(std::shared_ptr<Material> m) { material_ = std::move(m); ownMaterial_ = false; }
  // This renderer's own material: a copy made on first call (a default one if none was set),
  // so that its keywords affect only this renderer.
  Material& material();

  // World axis-aligned bounds of what is drawn (empty rect when nothing).
  virtual Rect bounds() const = 0;
  // Appends this renderer's triangles to the pass.
  virtual void draw(DrawContext& ctx) = 0;
  // False for renderers bound to another camera (canvases in camera mode).
  virtual bool rendersTo(const Camera& /*camera*/) const { return true; }
  // Depth used for ordering within one sorting layer and order.
  virtual float sortingZ() const;
  // Registration order, for stable sorting.
  std::uint64_t enableSerial() const { return enableSerial_; }

  // Fields shared by every renderer (subclasses inherit them through the registry).
  static void reflect(ClassBuilder<Renderer>& b) {
    b.field("sortingLayerName", &Renderer::sortingLayerName_)
        .field("sortingOrder", &Renderer::sortingOrder_)
        .field("material", &Renderer::material_);
  }

 protected:
  void onEnable() override;
  void onDisable() override;

  std::string sortingLayerName_ = "Default";
  int sortingOrder_ = 0;
  std::shared_ptr<Material> material_;
  bool ownMaterial_ = false;
  mutable int cachedLayerId_ = -1;  // resolved lazily: settings may load after the scene
  std::uint64_t enableSerial_ = 0;

 private:
  friend class RenderSystem;
};

// True when `a` draws before `b` (the order described at the top of this file).
bool drawsBefore(const Renderer& a, const Renderer& b);

}  // namespace engine
