#pragma once
// The engine's fonts: a Latin font (DejaVu Sans) and a CJK font (WenQuanYi Micro Hei) from the
// system's font folder (/usr/share/fonts, or OT_FONT_DIR when set), found on first use. Text with
// characters outside Latin, Greek and Cyrillic uses the CJK font. Main thread.
#include <memory>
#include <string>

#include "engine/platform/math.h"
#include "engine/platform/result.h"
#include "engine/render/texture.h"

namespace engine {

class Fonts {
 public:
  // The font files found, or an error naming the files looked for.
  static Result<std::string> latinFontFile();
  static Result<std::string> cjkFontFile();
  // Rasterises text (UTF-8, "\n" breaks lines) in white at `pixelSize` into a new texture; tint
  // it with the vertex colour. nullptr (logged once) when no font is available.
  static std::shared_ptr<Texture> renderText(const std::string& text, int pixelSize);
  // Width and height in pixels that renderText would produce.
  static Vec2 measureText(const std::string& text, int pixelSize);
  // Closes every open font (tests, shutdown).
  static void closeAll();
};

}  // namespace engine
