#pragma once
// UI text: a UTF-8 string drawn in its rectangle with the engine's fonts (Latin, and CJK for the
// characters the Latin font lacks) at `fontSize` canvas units, aligned by `alignment`, lines
// `lineSpacing` line heights apart, wrapped at the rectangle's width (at spaces, or between any
// two Chinese or Japanese characters; Korean only at spaces; never starting a line with closing
// punctuation nor ending one with an opening bracket) unless
// horizontal overflow is allowed. Glyphs come from the glyph cache;
// the text's texture is composed again only when the text or its layout changes, so an
// unchanged text costs no rasterisation. Colour changes only retint the vertices.
#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/graphic.h"
#include "engine/render/text_mesh.h"

namespace engine {

enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };

class Text : public Graphic {
 public:
  static void reflect(ClassBuilder<Text>& b);

  const std::string& text() const { return text_; }
  void setText(const std::string& t);
  int fontSize() const { return fontSize_; }
  void setFontSize(int s);
  TextAnchor alignment() const { return alignment_; }
  void setAlignment(TextAnchor a);
  float lineSpacing() const { return lineSpacing_; }
  void setLineSpacing(float s);
  HorizontalWrapMode horizontalOverflow() const { return wrap_; }
  void setHorizontalOverflow(HorizontalWrapMode m);

  // Width of the longest line without wrapping, and height of the lines wrapped at the
  // rectangle's width, in canvas units.
  float preferredWidth();
  float preferredHeight();
  // The lines as they are wrapped at the rectangle's width (what the player reads, line by line).
  std::vector<std::u32string> wrappedLines();
  // Distance between neighbouring baselines, and from the top of the text block to its first
  // baseline, in canvas units (0 without fonts): what rules or underlines line up with.
  float linePitch() const;
  float firstBaseline() const;
  // How many times the texture was composed (tests, benchmarks).
  std::uint64_t compositionCount() const { return compositions_; }

 protected:
  void populateMesh(UIMesh& mesh, Rect rect) override;
  std::shared_ptr<Texture> mainTexture() const override { return texture_; }

 private:
  struct Line {
    std::u32string chars;
    float width = 0;  // pixels
  };
  struct Layout {
    std::vector<Line> lines;
    float lineHeight = 0;  // pixels
    int ascent = 0;
    float width = 0;  // pixels, longest line
  };
  std::string textValue() const { return text_; }  // the registry's getter takes a value
  int pixelSize() const;
  float pixelsPerUnit() const;
  Layout layout(float wrapWidthPixels) const;
  void compose(const Layout& layout);
  void markChanged();

  std::string text_;
  int fontSize_ = 14;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  float lineSpacing_ = 1;
  HorizontalWrapMode wrap_ = HorizontalWrapMode::Wrap;

  std::shared_ptr<Texture> texture_;
  std::string builtKey_;  // what the texture shows
  Vec2 blockSize_;        // canvas units
  std::uint64_t compositions_ = 0;
};

}  // namespace engine
