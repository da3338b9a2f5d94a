/*
 * Builds and caches what a graphic draws: its mesh, its final material and its texture. Setters
 * only mark things dirty; the work happens when mesh() or materialForRendering() is next called.
 * Enabled modifiers on the same object then run in component order, each on the result of the one
 * before.
 */
#include "engine/canvas/graphic.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_layout.h"
#include "engine/object/scene_object.h"
#include "engine/scene/resource_field.h"

namespace engine {

// Here uv holds two corners, not a size: width and height are the far u and v. The v axis is
// flipped, so {0, 0, 1, 1} puts v = 1 at r.y and v = 0 at r.yMax().
void UIMesh::addQuad(Rect r, Rect uv, Color color) {
  // Indices are relative to the vertices already present, so quads can be appended to one mesh.
  int base = static_cast<int>(vertices.size());
  vertices.push_back({{r.x, r.y}, color, {uv.x, uv.height}});
  vertices.push_back({{r.xMax(), r.y}, color, {uv.width, uv.height}});
  vertices.push_back({{r.xMax(), r.yMax()}, color, {uv.width, uv.y}});
  vertices.push_back({{r.x, r.yMax()}, color, {uv.x, uv.y}});
  for (int i : kQuadIndices) indices.push_back(base + i);
}

void Graphic::reflect(ClassBuilder<Graphic>& b) {
  b.property("color", &Graphic::setColor, &Graphic::color)
      .field("raycastTarget", &Graphic::raycastTarget_)
      .property("material", &Graphic::setMaterial, &Graphic::material);
}

void Graphic::setColor(Color c) {
  if (c == color_) return;
  color_ = c;
  setVerticesDirty();
}

void Graphic::setMaterial(std::shared_ptr<Material> m) {
  material_ = std::move(m);
  setMaterialDirty();
}

std::shared_ptr<Material> Graphic::materialForRendering() {
  if (materialDirty_) {
    // Cleared before the modifiers run, so one that marks the material dirty again causes another
    // rebuild on the next call.
    materialDirty_ = false;
    renderMaterial_ = material_;
    if (SceneObject* o = sceneObject())
      for (auto& c : o->components())
        if (auto* m = dynamic_cast<MaterialModifier*>(c.get()); m && c->enabled())
          renderMaterial_ = m->getModifiedMaterial(renderMaterial_);
  }
  return renderMaterial_;
}

const Texture* Graphic::textureForRendering() {
  std::shared_ptr<Texture> tex = mainTexture();
  if (!tex) return nullptr;
  auto m = materialForRendering();
  // The caller gets a plain pointer and no share in the texture's ownership.
  return (m && m->grey()) ? tex->greyCopy().get() : tex.get();
}

const UIMesh& Graphic::mesh() {
  UIRect* r = rectTransform();
  Rect rect = r ? localRect(*r) : Rect{};
  // Comparing the whole rectangle also catches a shift of its origin at the same size.
  if (verticesDirty_ || !(rect == builtRect_)) {
    verticesDirty_ = false;
    builtRect_ = rect;
    mesh_.clear();
    populateMesh(mesh_, rect);
    if (SceneObject* o = sceneObject())
      for (auto& c : o->components())
        if (auto* m = dynamic_cast<MeshModifier*>(c.get()); m && c->enabled()) m->modifyMesh(mesh_);
    ++rebuilds_;
  }
  return mesh_;
}

void Graphic::populateMesh(UIMesh& mesh, Rect rect) { mesh.addQuad(rect, {0, 0, 1, 1}, color_); }

UIRect* Graphic::rectTransform() const { return sceneObject() ? sceneObject()->rect() : nullptr; }

Canvas* Graphic::canvas() const {
  // Starts at the graphic's own object and passes over disabled canvases, so one further up can be
  // found instead.
  for (SceneObject* o = sceneObject(); o; o = o->parent())
    if (auto* c = o->getComponent<Canvas>(); c && c->enabled()) return c;
  return nullptr;
}

}  // namespace engine
