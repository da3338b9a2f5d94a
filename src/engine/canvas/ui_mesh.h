#pragma once
// The triangles of one UI graphic in its rectangle's local space (before the canvas places them
// on the screen), and the two modifier interfaces components implement to change how a graphic
// on their object is drawn.
#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/render_device.h"

namespace engine {

struct UIMesh {
  std::vector<Vertex> vertices;  // positions in the graphic's local space
  std::vector<int> indices;

  void clear() {
    vertices.clear();
    indices.clear();
  }
  // The quad of `rect`, corners in the order of kQuadIndices, with texture coordinates `uv`
  // (u0, v0 top left .. u1, v1 bottom right, as Sprite::uvRect gives them).
  void addQuad(Rect rect, Rect uv, Color color);
};

// Changes the vertices of the graphic on the same object (flip, outline, ...). Called whenever the
// graphic rebuilds its mesh; call Graphic::setVerticesDirty() when the modifier's settings change.
class MeshModifier {
 public:
  virtual ~MeshModifier() = default;
  virtual void modifyMesh(UIMesh& mesh) = 0;
};

// Replaces the material the graphic on the same object draws with (grey look, ...). Called
// whenever the graphic's material is rebuilt; call Graphic::setMaterialDirty() after a change.
class MaterialModifier {
 public:
  virtual ~MaterialModifier() = default;
  virtual std::shared_ptr<Material> getModifiedMaterial(std::shared_ptr<Material> baseMaterial) = 0;
};

}  // namespace engine
