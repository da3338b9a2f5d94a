#pragma once
// Text placed in the world (the "3D text" of scene objects): a string rasterised with the
// engine's font at `fontSize` pixels and shown at 100 / characterSize of those pixels per world
// unit, placed around the object's position by its anchor. Tabs become four spaces; "\n" breaks lines.
// The text is rasterised again only when text, size or style change.
#include <memory>
#include <string>

#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace engine {

enum class TextAnchor {
  UpperLeft = 0, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight
};

class TextMesh : public Renderer {
 public:
  const std::string& text() const { return text_; }
  void setText(const std::string& t) { text_ = t; }
  Color color() const { return color_; }
  void setColor(Color c) { color_ = c; }
  int fontSize() const { return fontSize_; }
  void setFontSize(int s) { fontSize_ = s; }
  float characterSize() const { return characterSize_; }
  void setCharacterSize(float s) { characterSize_ = s; }
  TextAnchor anchor() const { return anchor_; }
  void setAnchor(TextAnchor a) { anchor_ = a; }

  // World size of the text block (0 when empty or when no font could be found).
  Vec2 size() const;
  Rect bounds() const override;
  void draw(DrawContext& ctx) override;

  static void reflect(ClassBuilder<TextMesh>& b) {
    b.field("text", &TextMesh::text_)
        .field("color", &TextMesh::color_)
        .field("fontSize", &TextMesh::fontSize_)
        .field("characterSize", &TextMesh::characterSize_)
        .field("anchor", &TextMesh::anchor_);
  }

 private:
  const Texture* rasterised() const;
  std::string text_;
  Color color_ = Color::white();
  int fontSize_ = 32;
  float characterSize_ = 1;
  TextAnchor anchor_ = TextAnchor::MiddleCenter;
  mutable std::shared_ptr<Texture> texture_;
  mutable std::string renderedText_;
  mutable int renderedSize_ = 0;
};

}  // namespace engine
