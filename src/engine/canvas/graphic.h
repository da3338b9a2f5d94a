#pragma once
// The base of everything a canvas draws: a colour, a material, whether it is a raycast target,
// and a mesh in its rectangle's local space that is rebuilt only when marked dirty or when its
// rectangle changes size. Mesh and material modifiers on the same object are applied at rebuild.
// A graphic draws only under an active, enabled canvas and on a UI object.
#include <memory>

#include "engine/canvas/ui_mesh.h"
#include "engine/object/component.h"
#include "engine/object/registry.h"
#include "engine/object/transform.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace engine {

class Canvas;

class Graphic : public Component {
 public:
  static void reflect(ClassBuilder<Graphic>& b);

  Color color() const { return color_; }
  void setColor(Color c);
  bool raycastTarget() const { return raycastTarget_; }
  void setRaycastTarget(bool on) { raycastTarget_ = on; }
  // The material set on the graphic (may be null: plain drawing).
  std::shared_ptr<Material> material() const { return material_; }
  void setMaterial(std::shared_ptr<Material> m);
  // The material after every material modifier of the object (rebuilt when marked dirty).
  std::shared_ptr<Material> materialForRendering();

  void setVerticesDirty() { verticesDirty_ = true; }
  void setMaterialDirty() { materialDirty_ = true; }
  void setAllDirty() { verticesDirty_ = materialDirty_ = true; }

  // The mesh as it will be drawn (local space), rebuilt if needed.
  const UIMesh& mesh();
  // The texture the mesh samples (grey copy when the material asks for grey); null: plain.
  const Texture* textureForRendering();
  // How many times the mesh was rebuilt (tests and benchmarks).
  std::uint64_t rebuildCount() const { return rebuilds_; }

  UIRect* rectTransform() const;
  // The nearest enabled canvas up the parents (nullptr when none).
  Canvas* canvas() const;
  // Finer hit test than the rectangle, in local space (true by default).
  virtual bool raycastLocal(Vec2 /*localPoint*/) const { return true; }

 protected:
  // Fills `mesh` for the local rectangle `rect` (default: a quad of the colour).
  virtual void populateMesh(UIMesh& mesh, Rect rect);
  virtual std::shared_ptr<Texture> mainTexture() const { return nullptr; }
  void onEnable() override { setAllDirty(); }

  Color color_ = Color::white();
  bool raycastTarget_ = true;
  std::shared_ptr<Material> material_;

 private:
  UIMesh mesh_;
  bool verticesDirty_ = true;
  bool materialDirty_ = true;
  Rect builtRect_;
  std::shared_ptr<Material> renderMaterial_;
  std::uint64_t rebuilds_ = 0;
};

}  // namespace engine
