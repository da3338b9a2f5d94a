#include "engine/canvas/text.h"

#include <SDL.h>

#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/canvas/glyph_cache.h"
#include "engine/canvas/rect_layout.h"

namespace engine {

namespace {

// Chinese and Japanese may break between any two characters (Han, kana, full-width forms);
// Korean, like Latin, only at spaces, so Hangul syllables and jamo are left out.
bool breaksAnywhere(char32_t c) {
  if (c >= 0x3130 && c <= 0x318F) return false;
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
         (c >= 0x20000 && c <= 0x2FFFF);
}

// Punctuation that closes what stands before it (and the small kana and marks that lean on the
// character before them): a line never starts with it.
bool closesPrevious(char32_t c) {
  static constexpr std::u32string_view kClosing =
      U"，。、；：？！）」』】〉》〕〗〙〛｝］｠｣’”…‥・ー々〻ゝゞヽヾ．％"
      U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ"
      U".,!?:;)]}%";
  return kClosing.find(c) != std::u32string_view::npos;
}

// Opening brackets and quotes: a line never ends with one.
bool opensNext(char32_t c) {
  static constexpr std::u32string_view kOpening = U"（「『【〈《〔〖〘〚｛［｟｢‘“([{";
  return kOpening.find(c) != std::u32string_view::npos;
}

// Whether a new line may start at `next` when `previous` ends the line before.
bool mayBreakBetween(char32_t previous, char32_t next) {
  if (next == U' ' || closesPrevious(next) || opensNext(previous)) return false;
  return previous == U' ' || breaksAnywhere(previous) || breaksAnywhere(next);
}

// The last place in `chars` where a new line may start (never 0), or npos.
std::size_t lastBreakIn(const std::u32string& chars) {
  for (std::size_t i = chars.size(); i-- > 1;)
    if (mayBreakBetween(chars[i - 1], chars[i])) return i;
  return std::u32string::npos;
}

float horizontalFactor(TextAnchor a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
// 1 for upper anchors, 0.5 middle, 0 lower: where the block's bottom sits in the free space.
float verticalFactor(TextAnchor a) { return 1.0f - static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

}  // namespace

void Text::reflect(ClassBuilder<Text>& b) {
  b.property("text", &Text::setText, &Text::textValue)
      .property("fontSize", &Text::setFontSize, &Text::fontSize)
      .property("alignment", &Text::setAlignment, &Text::alignment)
      .property("lineSpacing", &Text::setLineSpacing, &Text::lineSpacing)
      .property("horizontalOverflow", &Text::setHorizontalOverflow, &Text::horizontalOverflow)
      .method("SetText", &Text::setText);
}

void Text::markChanged() { setVerticesDirty(); }
void Text::setText(const std::string& t) {
  if (t != text_) text_ = t, markChanged();
}
void Text::setFontSize(int s) {
  if (s != fontSize_) fontSize_ = s, markChanged();
}
void Text::setAlignment(TextAnchor a) {
  if (a != alignment_) alignment_ = a, markChanged();
}
void Text::setLineSpacing(float s) {
  if (s != lineSpacing_) lineSpacing_ = s, markChanged();
}
void Text::setHorizontalOverflow(HorizontalWrapMode m) {
  if (m != wrap_) wrap_ = m, markChanged();
}

// Text is rasterised at the screen's pixel density, so it stays sharp on a scaled canvas.
float Text::pixelsPerUnit() const {
  Canvas* c = canvas();
  return c ? c->scaleFactor() : 1.0f;
}
int Text::pixelSize() const { return std::max(1, static_cast<int>(std::lround(fontSize_ * pixelsPerUnit()))); }

Text::Layout Text::layout(float wrapWidth) const {
  Layout out;
  GlyphCache& cache = GlyphCache::get();
  int px = pixelSize();
  FontMetrics m = cache.metrics(px);
  out.lineHeight = static_cast<float>(m.lineSkip) * lineSpacing_;
  out.ascent = m.ascent;
  auto advance = [&](char32_t c) { return static_cast<float>(cache.glyph(c, px).advance); };
  std::u32string all = decodeUtf8(text_);
  std::size_t start = 0;
  while (start <= all.size()) {
    std::size_t end = all.find(U'\n', start);
    if (end == std::u32string::npos) end = all.size();
    std::u32string para = all.substr(start, end - start);
    // Greedy wrapping: break at the last place a line may start, else inside the word. Closing
    // punctuation that finds no such place hangs past the edge rather than start a line.
    Line line;
    for (char32_t c : para) {
      float w = advance(c);
      if (wrap_ == HorizontalWrapMode::Wrap && wrapWidth > 0 && line.width + w > wrapWidth && !line.chars.empty() &&
          c != U' ') {
        std::size_t cut = mayBreakBetween(line.chars.back(), c) ? line.chars.size() : lastBreakIn(line.chars);
        if (cut == std::u32string::npos && !closesPrevious(c)) cut = line.chars.size();
        if (cut != std::u32string::npos) {
          Line rest;
          rest.chars = line.chars.substr(cut);
          line.chars.erase(cut);
          while (!line.chars.empty() && line.chars.back() == U' ') line.chars.pop_back();
          while (!rest.chars.empty() && rest.chars.front() == U' ') rest.chars.erase(0, 1);
          line.width = 0;
          for (char32_t k : line.chars) line.width += advance(k);
          for (char32_t k : rest.chars) rest.width += advance(k);
          out.lines.push_back(line);
          line = rest;
        }
      }
      line.chars.push_back(c);
      line.width += w;
    }
    out.lines.push_back(line);
    start = end + 1;
  }
  for (auto& l : out.lines) out.width = std::max(out.width, l.width);
  return out;
}

void Text::compose(const Layout& lay) {
  ++compositions_;
  int w = std::max(1, static_cast<int>(std::ceil(lay.width)));
  int h = std::max(1, static_cast<int>(std::ceil(lay.lineHeight * static_cast<float>(lay.lines.size()))));
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, Texture::kPixelFormat);
  if (!target) {
    texture_ = nullptr;
    return;
  }
  SDL_FillRect(target, nullptr, SDL_MapRGBA(target->format, 255, 255, 255, 0));
  GlyphCache& cache = GlyphCache::get();
  int px = pixelSize();
  float hf = horizontalFactor(alignment_);
  for (std::size_t i = 0; i < lay.lines.size(); ++i) {
    const Line& line = lay.lines[i];
    float x = (lay.width - line.width) * hf;
    float top = lay.lineHeight * static_cast<float>(i);
    for (char32_t c : line.chars) {
      const Glyph& g = cache.glyph(c, px);
      if (g.surface) {
        SDL_SetSurfaceBlendMode(g.surface, SDL_BLENDMODE_BLEND);
        SDL_Rect dst{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(top)) + (lay.ascent - g.ascent), 0, 0};
        SDL_BlitSurface(g.surface, nullptr, target, &dst);
      }
      x += static_cast<float>(g.advance);
    }
  }
  texture_ = Texture::fromSurface(target, "text");
}

float Text::linePitch() const {
  if (!GlyphCache::get().available()) return 0;
  return static_cast<float>(GlyphCache::get().metrics(pixelSize()).lineSkip) * lineSpacing_ / pixelsPerUnit();
}

float Text::firstBaseline() const {
  if (!GlyphCache::get().available()) return 0;
  return static_cast<float>(GlyphCache::get().metrics(pixelSize()).ascent) / pixelsPerUnit();
}

float Text::preferredWidth() { return layout(0).width / pixelsPerUnit(); }

float Text::preferredHeight() {
  UIRect* r = rectTransform();
  float ppu = pixelsPerUnit();
  Layout lay = layout(r ? localRect(*r).width * ppu : 0);
  return lay.lineHeight * static_cast<float>(lay.lines.size()) / ppu;
}

std::vector<std::u32string> Text::wrappedLines() {
  UIRect* r = rectTransform();
  float wrapWidth = wrap_ == HorizontalWrapMode::Wrap && r ? localRect(*r).width * pixelsPerUnit() : 0;
  std::vector<std::u32string> lines;
  for (Line& line : layout(wrapWidth).lines) lines.push_back(std::move(line.chars));
  return lines;
}

void Text::populateMesh(UIMesh& mesh, Rect rect) {
  float ppu = pixelsPerUnit();
  float wrapWidth = wrap_ == HorizontalWrapMode::Wrap ? rect.width * ppu : 0;
  std::string key = text_ + '\x1f' + std::to_string(pixelSize()) + '/' + std::to_string(lineSpacing_) + '/' +
                    std::to_string(static_cast<int>(alignment_)) + '/' + std::to_string(wrapWidth);
  if (key != builtKey_) {
    builtKey_ = key;
    texture_ = nullptr;
    blockSize_ = {};
    if (!text_.empty() && GlyphCache::get().available()) {
      Layout lay = layout(wrapWidth);
      compose(lay);
      if (texture_) blockSize_ = {static_cast<float>(texture_->width()) / ppu, static_cast<float>(texture_->height()) / ppu};
    }
  }
  if (!texture_) return;
  float x = rect.x + (rect.width - blockSize_.x) * horizontalFactor(alignment_);
  float y = rect.y + (rect.height - blockSize_.y) * verticalFactor(alignment_);
  mesh.addQuad({x, y, blockSize_.x, blockSize_.y}, {0, 0, 1, 1}, color_);
}

}  // namespace engine
