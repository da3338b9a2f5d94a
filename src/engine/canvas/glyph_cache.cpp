/*
 * Opens the two fonts per pixel size on first use and rasterises a glyph the first time it is
 * asked for, then serves it from a map. The fonts are located once and the outcome is kept in
 * state_. The cache owns the surfaces and fonts it hands out, so callers must not free them.
 */
#include "engine/canvas/glyph_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/platform/log.h"
#include "engine/render/font.h"

namespace engine {

GlyphCache& GlyphCache::get() {
  static GlyphCache cache;
  return cache;
}

GlyphCache::~GlyphCache() { clear(); }

bool GlyphCache::available() {
  if (state_ == 0) {
    auto latin = engine::Fonts::latinFontFile();
    auto cjk = engine::Fonts::cjkFontFile();
    if (!latin || !cjk) {
      log::error("text: " + (latin ? cjk.error() : latin.error()));
      // A failure sticks: later calls return false without searching or logging again.
      state_ = -1;
    } else if (!TTF_WasInit() && TTF_Init() != 0) {
      log::error(std::string("text: cannot start SDL_ttf: ") + TTF_GetError());
      state_ = -1;
    } else {
      latinFile_ = *latin;
      cjkFile_ = *cjk;
      state_ = 1;
    }
  }
  return state_ == 1;
}

GlyphCache::Fonts& GlyphCache::fontsFor(int pixelSize) {
  // Creates an empty pair for a new size; map references stay valid as other sizes are added.
  Fonts& f = fonts_[pixelSize];
  if (!f.latin && available()) {
    f.latin = TTF_OpenFont(latinFile_.c_str(), pixelSize);
    f.cjk = TTF_OpenFont(cjkFile_.c_str(), pixelSize);
    if (!f.latin || !f.cjk) log::error(std::string("text: cannot open a font: ") + TTF_GetError());
  }
  return f;
}

FontMetrics GlyphCache::metrics(int pixelSize) {
  Fonts& f = fontsFor(pixelSize);
  FontMetrics m;
  for (TTF_Font* font : {f.latin, f.cjk}) {
    if (!font) continue;
    m.ascent = std::max(m.ascent, TTF_FontAscent(font));
    m.lineSkip = std::max(m.lineSkip, TTF_FontLineSkip(font));
  }
  return m;
}

const Glyph& GlyphCache::glyph(char32_t ch, int pixelSize) {
  // Size in the high 32 bits, character in the low: 'A' (0x41) at 32 pixels is 0x2000000041.
  std::uint64_t key = static_cast<std::uint64_t>(pixelSize) << 32 | ch;
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  // Stored before rasterising, so a blank or failed glyph is remembered too and not tried again.
  Glyph& g = glyphs_[key];
  Fonts& f = fontsFor(pixelSize);
  TTF_Font* font = f.latin;
  // If neither font has the character, the Latin one stays chosen and draws its own missing-glyph
  // shape.
  if (font && f.cjk && !TTF_GlyphIsProvided32(font, ch) && TTF_GlyphIsProvided32(f.cjk, ch)) font = f.cjk;
  if (!font) return g;
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  if (TTF_GlyphMetrics32(font, ch, &minx, &maxx, &miny, &maxy, &advance) == 0) g.advance = advance;
  g.ascent = TTF_FontAscent(font);
  if (ch != U' ' && ch != U'\t' && maxx > minx) {
    g.surface = TTF_RenderGlyph32_Blended(font, ch, SDL_Color{255, 255, 255, 255});
    ++rasterised_;
  }
  return g;
}

// Invalidates references returned by glyph() and the surfaces in them.
void GlyphCache::clear() {
  for (auto& [k, g] : glyphs_)
    if (g.surface) SDL_FreeSurface(g.surface);
  glyphs_.clear();
  // At process exit SDL_ttf may already be shut down, and closing a font after that is not
  // allowed.
  if (TTF_WasInit())
    for (auto& [size, f] : fonts_) {
      if (f.latin) TTF_CloseFont(f.latin);
      if (f.cjk) TTF_CloseFont(f.cjk);
    }
  fonts_.clear();
}

std::u32string decodeUtf8(const std::string& text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    auto c = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the number of continuation bytes; -1 marks a byte that cannot
    // start a character.
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // Keeps the lead byte's payload bits: E4 B8 AD starts as 4, becomes 0x138, then 0x4E2D.
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      auto cc = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((cc & 0xC0) != 0x80) ok = false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    out.push_back(ok ? cp : 0xFFFD);
    // After a bad sequence only the lead byte is skipped, so C3 41 gives U+FFFD and then 'A'.
    i += ok ? static_cast<std::size_t>(extra) + 1 : 1;
  }
  return out;
}

}  // namespace engine
