#pragma once
// Rasterised glyphs of the engine's two fonts (Latin and CJK), kept per pixel size and
// character for the life of the process, so that text is rasterised once per distinct glyph.
// A character the Latin font lacks comes from the CJK font. Main thread.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace engine {

struct Glyph {
  SDL_Surface* surface = nullptr;  // white on transparent, one line tall; null for blanks
  int advance = 0;                 // pixels to the next glyph
  int ascent = 0;                  // of the font it came from (to align baselines)
};

struct FontMetrics {
  int ascent = 0;    // the larger of the two fonts
  int lineSkip = 0;  // distance between baselines
};

class GlyphCache {
 public:
  static GlyphCache& get();
  ~GlyphCache();

  // False (logged once) when the fonts cannot be opened; glyphs are then empty.
  bool available();
  const Glyph& glyph(char32_t ch, int pixelSize);
  FontMetrics metrics(int pixelSize);
  // Glyphs rasterised so far (benchmarks check that unchanged text adds none).
  std::uint64_t rasterisedCount() const { return rasterised_; }
  // Frees every glyph and font.
  void clear();

 private:
  struct Fonts {
    TTF_Font* latin = nullptr;
    TTF_Font* cjk = nullptr;
  };
  Fonts& fontsFor(int pixelSize);
  std::map<int, Fonts> fonts_;
  std::map<std::uint64_t, Glyph> glyphs_;
  std::uint64_t rasterised_ = 0;
  int state_ = 0;  // 0 unknown, 1 fonts found, -1 missing
  std::string latinFile_, cjkFile_;
};

// UTF-8 -> code points; invalid bytes become U+FFFD.
std::u32string decodeUtf8(const std::string& text);

}  // namespace engine
