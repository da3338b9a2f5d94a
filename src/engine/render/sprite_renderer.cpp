/*
 * Carries a sprite's local rectangle through its object's transform, giving an axis-aligned world
 * box for bounds() and a tinted, textured screen quad for draw(). Both work from the current
 * sprite and transform on every call and keep no results.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>

#include "engine/object/scene_object.h"

namespace engine {

Rect SpriteRenderer::bounds() const {
  if (!sprite_) return {};
  Rect b = sprite_->bounds();
  Affine m = transform()->localToWorld();
  Vec3 c[4] = {m.apply({b.x, b.y, 0}), m.apply({b.xMax(), b.y, 0}), m.apply({b.xMax(), b.yMax(), 0}),
               m.apply({b.x, b.yMax(), 0})};
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  // All four corners count: a 2 x 2 sprite turned by 45 degrees needs a box about 2.83 wide.
  for (auto& p : c) x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  return {x0, y0, x1 - x0, y1 - y0};
}

void SpriteRenderer::draw(DrawContext& ctx) {
  if (!sprite_ || !sprite_->texture() || color_.a <= 0) return;
  const Texture* texture = sprite_->texture().get();
  if (material_ && material_->grey())
    if (auto grey = sprite_->texture()->greyCopy()) texture = grey.get();
  Rect b = sprite_->bounds();
  Rect uv = sprite_->uvRect();  // x, y = u0, v0 (top left); width, height = u1, v1
  float u0 = uv.x, u1 = uv.width, vTop = uv.y, vBottom = uv.height;
  // Flips swap texture coordinates only, so the picture mirrors within its rectangle, not about
  // the pivot, and bounds() is unaffected.
  if (flipX_) std::swap(u0, u1);
  if (flipY_) std::swap(vTop, vBottom);
  Affine m = ctx.worldToScreen * transform()->localToWorld();
  // Local y grows upwards but v grows downwards, so the lower corners take vBottom.
  Vertex q[4] = {{m.apply({b.x, b.y, 0}).xy(), color_, {u0, vBottom}},
                 {m.apply({b.xMax(), b.y, 0}).xy(), color_, {u1, vBottom}},
                 {m.apply({b.xMax(), b.yMax(), 0}).xy(), color_, {u1, vTop}},
                 {m.apply({b.x, b.yMax(), 0}).xy(), color_, {u0, vTop}}};
  ctx.batch.addQuad(texture, q);
}

}  // namespace engine
