/*
 * Builds the quads of a sprite image: one for the simple type, up to nine for the sliced type, and
 * the base graphic's mesh when there is no active sprite. Texture, native size and mesh read the
 * same active sprite, so an override replaces the plain sprite in all three. Setting a different
 * sprite marks everything dirty, while setting the same one again does nothing.
 */
#include "engine/canvas/image.h"

#include <algorithm>

#include "engine/canvas/rect_layout.h"
#include "engine/scene/resource_field.h"

namespace engine {

void Image::reflect(ClassBuilder<Image>& b) {
  b.property("sprite", &Image::setSprite, &Image::sprite)
      .field("imageType", &Image::type_)
      .field("preserveAspect", &Image::preserveAspect_)
      .field("border", &Image::border_)
      .method("SetNativeSize", &Image::setNativeSize);
}

void Image::setSprite(std::shared_ptr<Sprite> s) {
  if (s == sprite_) return;
  sprite_ = std::move(s);
  setAllDirty();
}

void Image::setOverrideSprite(std::shared_ptr<Sprite> s) {
  if (s == override_) return;
  override_ = std::move(s);
  setAllDirty();
}

std::shared_ptr<Texture> Image::mainTexture() const {
  const auto& s = activeSprite();
  return s ? s->texture() : nullptr;
}

void Image::setNativeSize() {
  const auto& s = activeSprite();
  UIRect* r = rectTransform();
  if (!s || !r) return;
  setSizeWithCurrentAnchors(*r, {s->rect().width, s->rect().height});
}

void Image::populateMesh(UIMesh& mesh, Rect rect) {
  const auto& s = activeSprite();
  if (!s) {
    Graphic::populateMesh(mesh, rect);
    return;
  }
  Rect uv = s->uvRect();  // u0, v0 (top left), u1, v1 (bottom right)
  if (type_ == ImageType::Simple) {
    if (preserveAspect_ && s->rect().height > 0 && rect.height > 0) {
      float spriteAspect = s->rect().width / s->rect().height;
      float w = rect.width, h = rect.height;
      // Shrink along one axis, keeping the pivot's relative place.
      if (w / h > spriteAspect) {
        float nw = h * spriteAspect;
        // For a rect with the pivot at its origin, -rect.x / w is the pivot's fraction. Width 200,
        // x -100 and a new width of 100 give x = -100 + 100 * 0.5 = -50, so the pivot stays
        // centred.
        rect.x += (w - nw) * (-rect.x / (w > 0 ? w : 1));
        rect.width = nw;
      } else {
        float nh = w / spriteAspect;
        rect.y += (h - nh) * (-rect.y / (h > 0 ? h : 1));
        rect.height = nh;
      }
    }
    mesh.addQuad(rect, uv, color_);
    return;
  }
  // Sliced: three columns and three rows; borders shrink together when the rect is smaller.
  float l = border_.x, b = border_.y, r = border_.width, t = border_.height;
  // Borders of 20 + 20 in a width of 30 scale by 0.75 to 15 each; the centre column then has no
  // width and is skipped below.
  float sx = (l + r > rect.width && l + r > 0) ? rect.width / (l + r) : 1;
  float sy = (b + t > rect.height && b + t > 0) ? rect.height / (b + t) : 1;
  float xs[4] = {rect.x, rect.x + l * sx, rect.xMax() - r * sx, rect.xMax()};
  float ys[4] = {rect.y, rect.y + b * sy, rect.yMax() - t * sy, rect.yMax()};
  float tw = s->rect().width, th = s->rect().height;
  float du = uv.width - uv.x, dv = uv.height - uv.y;  // v grows downwards
  float us[4] = {uv.x, uv.x + du * (l / tw), uv.width - du * (r / tw), uv.width};
  // Rows run from the bottom up, so vs starts at the sprite's bottom edge, uv.height.
  float vs[4] = {uv.height, uv.height - dv * (b / th), uv.y + dv * (t / th), uv.y};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      Rect cell{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
      if (cell.width <= 0 || cell.height <= 0) continue;
      mesh.addQuad(cell, {us[col], vs[row + 1], us[col + 1], vs[row]}, color_);
    }
}

}  // namespace engine
