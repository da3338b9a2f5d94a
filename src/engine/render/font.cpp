/*
 * Finds, opens and caches fonts, and rasterises text into textures with them. renderText() picks
 * one font for the whole text through needsCjk(), looks up its file, then takes the open font for
 * that file and pixel size from the cache or opens it. SDL_ttf is started on the first request.
 * The cache owns the open fonts until closeAll() or program exit, so a TTF_Font pointer must not
 * be kept beyond that.
 */
#include "engine/render/font.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <map>

#include "engine/platform/log.h"
#include "engine/platform/platform.h"

namespace engine {

namespace {

// Where Debian's font packages put their files, under the system's font folder.
const char* const kLatinCandidates[] = {
    "truetype/dejavu/DejaVuSans.ttf",
    "dejavu/DejaVuSans.ttf",
};
const char* const kCjkCandidates[] = {
    "truetype/wqy/wqy-microhei.ttc",
    "wqy-microhei/wqy-microhei.ttc",
};

// OT_FONT_DIR replaces the system's folder: an install that carries its own fonts, or a test of a
// machine without them.
std::string fontFolder() { return platform::environmentValue("OT_FONT_DIR").value_or("/usr/share/fonts"); }

template <std::size_t N>
Result<std::string> findFont(const char* const (&candidates)[N], const char* package) {
  const std::filesystem::path folder = fontFolder();
  std::string looked;
  for (const char* c : candidates) {
    std::string file = (folder / c).string();
    // The first candidate that exists wins; the paths that fail are gathered so that the error can
    // name them.
    if (std::filesystem::exists(file)) return file;
    looked += (looked.empty() ? "" : ", ") + file;
  }
  return Error{"no font found (looked for " + looked + "); install the Debian package " + package};
}

// Latin, Greek, Cyrillic and general punctuation are drawn with the Latin font.
bool needsCjk(const std::string& utf8) {
  // Decodes one UTF-8 character per round. The bytes E4 B8 AD give 0x4E2D, which is above 0x2E80
  // and selects the CJK font; C3 A9 gives 0xE9 and the loop goes on.
  for (std::size_t i = 0; i < utf8.size();) {
    auto c = static_cast<unsigned char>(utf8[i]);
    std::uint32_t cp = c;
    int len = 1;
    if (c >= 0xF0) cp = c & 0x07, len = 4;
    else if (c >= 0xE0) cp = c & 0x0F, len = 3;
    else if (c >= 0xC0) cp = c & 0x1F, len = 2;
    // The size check keeps a sequence cut off at the end of the text from being read past it.
    for (int k = 1; k < len && i + static_cast<std::size_t>(k) < utf8.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]) & 0x3F);
    if (cp >= 0x2E80) return true;
    i += static_cast<std::size_t>(len);
  }
  return false;
}

struct FontCache {
  std::map<std::pair<std::string, int>, TTF_Font*> fonts;
  bool reported = false;
  ~FontCache() { close(); }
  void close() {
    for (auto& [k, f] : fonts) TTF_CloseFont(f);
    fonts.clear();
  }
};

FontCache& cache() {
  static FontCache c;
  return c;
}

TTF_Font* fontFor(const std::string& text, int pixelSize) {
  if (!TTF_WasInit() && TTF_Init() != 0) {
    log::error(std::string("Fonts: cannot start the font renderer: ") + TTF_GetError());
    return nullptr;
  }
  auto file = needsCjk(text) ? Fonts::cjkFontFile() : Fonts::latinFontFile();
  if (!file) {
    // One flag covers both fonts and stays set after closeAll(), so only the first missing font is
    // logged.
    if (!cache().reported) log::error("Fonts: " + file.error());
    cache().reported = true;
    return nullptr;
  }
  auto key = std::make_pair(file.value(), pixelSize);
  auto it = cache().fonts.find(key);
  if (it != cache().fonts.end()) return it->second;
  // A failed open is not cached, so the next call tries again and logs again.
  TTF_Font* f = TTF_OpenFont(file.value().c_str(), pixelSize);
  if (!f) {
    log::error("Fonts: " + file.value() + ": " + TTF_GetError());
    return nullptr;
  }
  cache().fonts[key] = f;
  return f;
}

// Tabs become four spaces: the fonts have no tab glyph.
std::string expandTabs(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\t') out += "    ";
    else out += c;
  }
  return out;
}

}  // namespace

Result<std::string> Fonts::latinFontFile() { return findFont(kLatinCandidates, "fonts-dejavu-core"); }
Result<std::string> Fonts::cjkFontFile() { return findFont(kCjkCandidates, "fonts-wqy-microhei"); }

std::shared_ptr<Texture> Fonts::renderText(const std::string& text, int pixelSize) {
  if (text.empty() || pixelSize <= 0) return nullptr;
  TTF_Font* font = fontFor(text, pixelSize);
  if (!font) return nullptr;
  std::string shown = expandTabs(text);
  // Wrap length 0 breaks lines at newlines only.
  SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, shown.c_str(), SDL_Color{255, 255, 255, 255}, 0);
  if (!s) {
    log::error(std::string("Fonts: cannot draw text: ") + TTF_GetError());
    return nullptr;
  }
  return Texture::fromSurface(s, "text");
}

Vec2 Fonts::measureText(const std::string& text, int pixelSize) {
  // Measures by drawing, so it costs as much as renderText() and builds a texture that is dropped
  // at once.
  auto t = renderText(text, pixelSize);
  return t ? Vec2{static_cast<float>(t->width()), static_cast<float>(t->height())} : Vec2{};
}

void Fonts::closeAll() { cache().close(); }

}  // namespace engine
