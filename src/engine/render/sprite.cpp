/*
 * Turns resource paths and atlas text into sprites, each a pixel rectangle holding a share of its
 * texture. A path without '#' wraps a whole image; otherwise the part before it loads an atlas and
 * the part after it picks a sprite there. Atlas entries are checked one by one, and the first
 * fault abandons the whole atlas, so no caller sees a partly filled one. For drawing, bounds()
 * gives the shape in world units and uvRect() the matching part of the texture.
 */
#include "engine/render/sprite.h"

#include "engine/object/field_codec.h"
#include "engine/platform/json.h"
#include "engine/platform/log.h"
#include "engine/scene/resources.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::create(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot, float pixelsPerUnit,
                                       std::string name) {
  auto s = std::make_shared<Sprite>();
  s->texture_ = std::move(texture);
  s->rect_ = rect;
  s->pivot_ = pivot;
  // size() divides by this, so zero, negative or NaN falls back to the default; parse() relies on
  // it for "pixelsPerUnit".
  s->ppu_ = pixelsPerUnit > 0 ? pixelsPerUnit : kDefaultPixelsPerUnit;
  s->name_ = std::move(name);
  return s;
}

std::shared_ptr<Sprite> Sprite::fromTexture(std::shared_ptr<Texture> texture) {
  if (!texture) return nullptr;
  Rect r{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  // Taken before the call: arguments are evaluated in no fixed order, so the move could empty
  // `texture` first.
  std::string name = texture->name();
  return create(std::move(texture), r, {0.5f, 0.5f}, kDefaultPixelsPerUnit, name);
}

Rect Sprite::bounds() const {
  // The pivot becomes the local origin: 200 x 100 pixels at 100 per unit with a centred pivot give
  // {-1, -0.5, 2, 1}.
  Vec2 s = size();
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Rect Sprite::uvRect() const {
  if (!texture_ || texture_->width() == 0 || texture_->height() == 0) return {0, 0, 1, 1};
  float w = static_cast<float>(texture_->width()), h = static_cast<float>(texture_->height());
  // Two corners, not a position and a size: a 64 x 32 rect at (64, 0) of a 256 x 128 texture gives
  // {0.25, 0, 0.5, 0.25}.
  return {rect_.x / w, rect_.y / h, rect_.xMax() / w, rect_.yMax() / h};
}

Result<std::shared_ptr<SpriteAtlas>> SpriteAtlas::parse(const std::string& text, const std::string& file) {
  auto json = parseJson(text, file);
  if (!json) return Error{json.error()};
  const Json& j = json.value();
  FieldContext ctx(file, "");
  if (!j.is_object() || !j.contains("texture") || !j["texture"].is_string())
    return ctx.error("an atlas needs \"texture\" (the image's resource path) and \"sprites\"");
  std::string texturePath = j["texture"].get<std::string>();
  // Loaded before the sprites because their rects are checked against its size; they all share
  // this one texture.
  auto texture = Resources::load<Texture>(texturePath);
  {
    FieldContext::Scope s(ctx, "texture");
    if (!texture) return ctx.error("missing texture \"" + texturePath + "\"");
  }
  if (!j.contains("sprites") || !j["sprites"].is_array()) return ctx.error("\"sprites\" must be a list");
  auto atlas = std::make_shared<SpriteAtlas>();
  FieldContext::Scope list(ctx, "sprites");
  const Json& sprites = j["sprites"];
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    FieldContext::Scope item(ctx, std::to_string(i));
    const Json& e = sprites[i];
    if (!e.is_object() || !e.contains("name") || !e["name"].is_string() || !e.contains("rect"))
      return ctx.error("a sprite needs \"name\" and \"rect\"");
    std::string name = e["name"].get<std::string>();
    Rect rect;
    Vec2 pivot{0.5f, 0.5f};
    float ppu = Sprite::kDefaultPixelsPerUnit;
    {
      FieldContext::Scope r(ctx, "rect");
      if (auto st = FieldCodec<Rect>::read(e["rect"], rect, ctx); !st) return Error{st.error()};
      // Edges may touch the texture's border: in a width of 256, x 192 with width 64 fits and x
      // 193 does not.
      if (rect.x < 0 || rect.y < 0 || rect.width <= 0 || rect.height <= 0 ||
          rect.xMax() > static_cast<float>(texture->width()) || rect.yMax() > static_cast<float>(texture->height()))
        return ctx.error("the rect of \"" + name + "\" lies outside the " + std::to_string(texture->width()) + " x " +
                         std::to_string(texture->height()) + " texture");
    }
    if (e.contains("pivot")) {
      FieldContext::Scope p(ctx, "pivot");
      if (auto st = FieldCodec<Vec2>::read(e["pivot"], pivot, ctx); !st) return Error{st.error()};
    }
    if (e.contains("pixelsPerUnit")) {
      FieldContext::Scope p(ctx, "pixelsPerUnit");
      if (auto st = FieldCodec<float>::read(e["pixelsPerUnit"], ppu, ctx); !st) return Error{st.error()};
    }
    // Checked first because the assignment below would silently replace the earlier sprite.
    if (atlas->sprites_.count(name)) return ctx.error("the sprite name \"" + name + "\" is used twice");
    atlas->sprites_[name] = Sprite::create(texture, rect, pivot, ppu, name);
  }
  return atlas;
}

std::shared_ptr<Sprite> SpriteAtlas::getSprite(const std::string& name) const {
  auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : it->second;
}

std::vector<std::string> SpriteAtlas::spriteNames() const {
  std::vector<std::string> out;
  // The map iterates by key, so the names come out sorted, not in file order.
  for (auto& [n, s] : sprites_) out.push_back(n);
  return out;
}

Result<std::shared_ptr<SpriteAtlas>> SpriteAtlas::loadFile(const std::string& file) {
  auto text = readTextFile(file);
  if (!text) return Error{text.error()};
  return parse(text.value(), file);
}

std::shared_ptr<Sprite> loadSprite(const std::string& path) {
  // Splits at the first '#', so "A#b#c" looks for "b#c" in the atlas "A".
  auto hash = path.find('#');
  if (hash == std::string::npos) return Sprite::fromTexture(Resources::load<Texture>(path));
  auto atlas = Resources::load<SpriteAtlas>(path.substr(0, hash));
  if (!atlas) return nullptr;
  // Shares ownership, so the sprite outlives the atlas if that is released.
  auto sprite = atlas->getSprite(path.substr(hash + 1));
  if (!sprite) log::error("Resources: the atlas \"" + path.substr(0, hash) + "\" has no sprite \"" + path.substr(hash + 1) + "\"");
  return sprite;
}

}  // namespace engine
