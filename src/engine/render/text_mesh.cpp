/*
 * Shows a string as one textured quad sized from its rasterised image. Measuring and drawing both
 * go through rasterised(), so a changed text or font size costs nothing until one of them is
 * called. Character size and anchor only scale and shift the quad and leave the texture alone.
 */
#include "engine/render/text_mesh.h"

#include <algorithm>

#include "engine/object/scene_object.h"
#include "engine/render/font.h"

namespace engine {

namespace {
// Fraction of the text block that lies left of / below the object's position.
Vec2 anchorOffset(TextAnchor a) {
  // Relies on the enum's row-by-row order: MiddleRight is 5, so column 2 and row 1 give {1, 0.5}.
  int i = static_cast<int>(a);
  float fx = static_cast<float>(i % 3) / 2.0f;         // left 0, centre .5, right 1
  float fy = 1.0f - static_cast<float>(i / 3) / 2.0f;  // upper 1, middle .5, lower 0
  return {fx, fy};
}
}  // namespace

const Texture* TextMesh::rasterised() const {
  if (text_ != renderedText_ || fontSize_ != renderedSize_) {
    texture_ = Fonts::renderText(text_, fontSize_);
    // Remembered even when no texture came back, so a failure is not retried until text or size
    // changes.
    renderedText_ = text_;
    renderedSize_ = fontSize_;
  }
  return texture_.get();
}

Vec2 TextMesh::size() const {
  const Texture* t = rasterised();
  if (!t) return {};
  // At character size 1, a 200 x 50 pixel image measures 2 x 0.5 units.
  float unitsPerPixel = characterSize_ / 100.0f;
  return {static_cast<float>(t->width()) * unitsPerPixel, static_cast<float>(t->height()) * unitsPerPixel};
}

Rect TextMesh::bounds() const {
  Vec2 s = size();
  if (s.x <= 0) return {};
  Vec2 off = anchorOffset(anchor_);
  Rect local{-off.x * s.x, -off.y * s.y, s.x, s.y};
  Affine m = transform()->localToWorld();
  Vec3 c[4] = {m.apply({local.x, local.y, 0}), m.apply({local.xMax(), local.y, 0}),
               m.apply({local.xMax(), local.yMax(), 0}), m.apply({local.x, local.yMax(), 0})};
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (auto& p : c) x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  return {x0, y0, x1 - x0, y1 - y0};
}

void TextMesh::draw(DrawContext& ctx) {
  const Texture* t = rasterised();
  if (!t || color_.a <= 0) return;
  // Nothing changed since rasterised() ran above, so this reuses the texture and `t` stays valid.
  Vec2 s = size();
  Vec2 off = anchorOffset(anchor_);
  float x0 = -off.x * s.x, y0 = -off.y * s.y, x1 = x0 + s.x, y1 = y0 + s.y;
  Affine m = ctx.worldToScreen * transform()->localToWorld();
  // The image's top row is v 0, so the lower corners take v 1.
  Vertex q[4] = {{m.apply({x0, y0, 0}).xy(), color_, {0, 1}},
                 {m.apply({x1, y0, 0}).xy(), color_, {1, 1}},
                 {m.apply({x1, y1, 0}).xy(), color_, {1, 0}},
                 {m.apply({x0, y1, 0}).xy(), color_, {0, 0}}};
  ctx.batch.addQuad(t, q);
}

}  // namespace engine
