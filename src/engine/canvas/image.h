#pragma once
// Draws a sprite in its rectangle: stretched (simple, optionally keeping the sprite's aspect),
// or sliced (nine-patch: corners keep their size in canvas units, edges and centre stretch).
// The border is in sprite pixels: [left, bottom, right, top]. Without a sprite it fills its
// rectangle with its colour. In data the drawing mode is "imageType" (0 simple, 1 sliced). The override sprite, when set, is drawn instead of the sprite.
#include <memory>

#include "engine/canvas/graphic.h"
#include "engine/render/sprite.h"

namespace engine {

enum class ImageType { Simple = 0, Sliced = 1 };

class Image : public Graphic {
 public:
  static void reflect(ClassBuilder<Image>& b);

  std::shared_ptr<Sprite> sprite() const { return sprite_; }
  void setSprite(std::shared_ptr<Sprite> s);
  std::shared_ptr<Sprite> overrideSprite() const { return override_; }
  void setOverrideSprite(std::shared_ptr<Sprite> s);
  // The sprite drawn: the override when set.
  const std::shared_ptr<Sprite>& activeSprite() const { return override_ ? override_ : sprite_; }
  ImageType type() const { return type_; }
  void setType(ImageType t) { type_ = t; setVerticesDirty(); }
  bool preserveAspect() const { return preserveAspect_; }
  void setPreserveAspect(bool on) { preserveAspect_ = on; setVerticesDirty(); }
  // [left, bottom, right, top] in sprite pixels (as a Rect: x, y, width, height).
  Rect border() const { return border_; }
  void setBorder(Rect b) { border_ = b; setVerticesDirty(); }

  // Sizes the rectangle to the sprite's pixel size.
  void setNativeSize();

 protected:
  void populateMesh(UIMesh& mesh, Rect rect) override;
  std::shared_ptr<Texture> mainTexture() const override;

 private:
  std::shared_ptr<Sprite> sprite_;
  std::shared_ptr<Sprite> override_;
  ImageType type_ = ImageType::Simple;
  bool preserveAspect_ = false;
  Rect border_;
};

}  // namespace engine
