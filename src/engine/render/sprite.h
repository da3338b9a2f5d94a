#pragma once
// Sprites: a rectangle of a texture with a pivot, shown at 100 texture pixels per world unit by
// default. A sprite is a resource: Resources::load<Sprite>("Path/Of/Image") is the whole image
// (PNG or SVG), "Path/Of/Atlas#name" the named sprite of an atlas. Atlases are JSON files:
//   { "texture": "Path/Of/Image",
//     "sprites": [ {"name": "key", "rect": [x, y, w, h], "pivot": [0.5, 0.5]}, ... ] }
// where rect is in texture pixels from the top-left corner and pivot is a fraction of the rect
// from its bottom-left corner. Sprites live as long as someone holds them; main thread.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/math.h"
#include "engine/platform/result.h"
#include "engine/render/texture.h"

namespace engine {

class Sprite {
 public:
  static constexpr float kDefaultPixelsPerUnit = 100;

  // `rect` in texture pixels from the top-left corner; `pivot` a fraction of the rect.
  static std::shared_ptr<Sprite> create(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = kDefaultPixelsPerUnit, std::string name = "");
  // The whole texture, pivot in the centre.
  static std::shared_ptr<Sprite> fromTexture(std::shared_ptr<Texture> texture);

  const std::string& name() const { return name_; }
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  Rect rect() const { return rect_; }
  Vec2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return ppu_; }
  // Size in world units (before the object's scale).
  Vec2 size() const { return {rect_.width / ppu_, rect_.height / ppu_}; }
  // Local bounds around the pivot, in world units.
  Rect bounds() const;
  // Texture coordinates of the rect: u0, v0 (top left) and u1, v1 (bottom right).
  Rect uvRect() const;

 private:
  std::string name_;
  std::shared_ptr<Texture> texture_;
  Rect rect_;
  Vec2 pivot_{0.5f, 0.5f};
  float ppu_ = kDefaultPixelsPerUnit;
};

class SpriteAtlas {
 public:
  // Parses an atlas file; errors name the file, the JSON path and the reason.
  static Result<std::shared_ptr<SpriteAtlas>> parse(const std::string& text, const std::string& file);
  static Result<std::shared_ptr<SpriteAtlas>> loadFile(const std::string& file);
  // The sprite of that name, or nullptr.
  std::shared_ptr<Sprite> getSprite(const std::string& name) const;
  std::vector<std::string> spriteNames() const;
  std::size_t spriteCount() const { return sprites_.size(); }

 private:
  std::map<std::string, std::shared_ptr<Sprite>> sprites_;
};

// The sprite resource of a path: "Image" is the whole image, "Atlas#name" a sprite of an atlas.
// nullptr when the image, the atlas or the name is missing (a missing name is logged).
std::shared_ptr<Sprite> loadSprite(const std::string& path);

}  // namespace engine
