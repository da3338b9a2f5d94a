/*
 * Cuts a fixed-size piece out of a screenshot, draws a ring on the chosen point and saves the
 * piece as a PNG. The screenshot is first converted to 32-bit ARGB, the format of the page whose
 * pixels the ring is blended into directly. The size and point checks come before the cut, which
 * relies on them. The picture is saved under a temporary name and then renamed to the target.
 */
#include "answer_picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// In pixels: the radius of the ring's centre line, the width of the red band and the width of the
// white on each side. Red covers radii 38.5 to 45.5, white reaches from 36 to 48.
constexpr float kRingRadius = 42, kRingWidth = 7, kEdgeWidth = 2.5f;

// Blends `color` over the pixel with coverage `a` (0..1).
void blend(Uint32& pixel, Uint32 color, float a) {
  // Mixes one 8-bit channel in place: 100 under 200 at a = 0.25 gives 125.
  auto channel = [&](int shift) {
    float under = static_cast<float>((pixel >> shift) & 0xFF), over = static_cast<float>((color >> shift) & 0xFF);
    return static_cast<Uint32>(std::lround(under + (over - under) * a)) << shift;
  };
  pixel = 0xFF000000u | channel(16) | channel(8) | channel(0);
}

// A red ring with a white edge either side, so it shows on dark and light scenes alike.
void drawRing(SDL_Surface* s, float cx, float cy) {
  auto* pixels = static_cast<Uint32*>(s->pixels);
  // SDL's pitch counts bytes and may include padding, so rows are stepped by pitch / 4 pixels and
  // not by the width.
  const int pitch = s->pitch / 4;
  const float outer = kRingRadius + kRingWidth / 2 + kEdgeWidth + 1;
  for (int y = std::max(0, static_cast<int>(cy - outer)); y < std::min(s->h, static_cast<int>(cy + outer) + 1); ++y)
    for (int x = std::max(0, static_cast<int>(cx - outer)); x < std::min(s->w, static_cast<int>(cx + outer) + 1); ++x) {
      // Distance of the pixel's centre from the ring's centre line. Coverage falls from 1 to 0
      // over one pixel: for the red band d = 3 gives 1, d = 3.5 gives 0.5 and d = 4 gives 0.
      float d = std::fabs(std::hypot(x + 0.5f - cx, y + 0.5f - cy) - kRingRadius);
      float edge = std::clamp(kRingWidth / 2 + kEdgeWidth + 0.5f - d, 0.0f, 1.0f);
      float core = std::clamp(kRingWidth / 2 + 0.5f - d, 0.0f, 1.0f);
      // White goes first; the red then covers its middle and leaves only the rims white.
      if (edge > 0) blend(pixels[y * pitch + x], 0xFFFFFFFFu, edge);
      if (core > 0) blend(pixels[y * pitch + x], 0xFFE8483Bu, core);
    }
}

}  // namespace

engine::Status writeAnswerPicture(const std::string& screenshot, int x, int y, const std::string& out) {
  SurfacePtr loaded(IMG_Load(screenshot.c_str()), SDL_FreeSurface);
  if (!loaded) return engine::Error{screenshot + ": cannot read the screenshot: " + IMG_GetError()};
  SurfacePtr shot(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
  if (!shot) return engine::Error{screenshot + ": " + SDL_GetError()};
  if (shot->w < kAnswerWidth || shot->h < kAnswerHeight)
    return engine::Error{screenshot + ": " + std::to_string(shot->w) + " x " + std::to_string(shot->h) +
                         " is smaller than an answer picture (" + std::to_string(kAnswerWidth) + " x " +
                         std::to_string(kAnswerHeight) + ")"};
  if (x < 0 || y < 0 || x >= shot->w || y >= shot->h)
    return engine::Error{screenshot + ": the point " + std::to_string(x) + " " + std::to_string(y) + " lies outside the " +
                         std::to_string(shot->w) + " x " + std::to_string(shot->h) + " screenshot"};
  // Centred on the point, then pushed back inside: in a 640 wide screenshot x = 600 gives 360,
  // clamped to 160, and the ring lands at 440 in the cut. The size check above keeps the upper
  // bounds from going below 0.
  SDL_Rect from{std::clamp(x - kAnswerWidth / 2, 0, shot->w - kAnswerWidth),
                std::clamp(y - kAnswerHeight / 2, 0, shot->h - kAnswerHeight), kAnswerWidth, kAnswerHeight};
  SurfacePtr page(SDL_CreateRGBSurfaceWithFormat(0, kAnswerWidth, kAnswerHeight, 32, SDL_PIXELFORMAT_ARGB8888),
                  SDL_FreeSurface);
  if (!page) return engine::Error{out + ": " + SDL_GetError()};
  // Copies the pixels as they are instead of blending them with the empty page by their alpha.
  SDL_SetSurfaceBlendMode(shot.get(), SDL_BLENDMODE_NONE);
  SDL_BlitSurface(shot.get(), &from, page.get(), nullptr);
  // The half pixel puts the ring's centre in the middle of the chosen pixel.
  drawRing(page.get(), static_cast<float>(x - from.x) + 0.5f, static_cast<float>(y - from.y) + 0.5f);
  std::error_code ec;
  // The result is not looked at here: a folder that could not be made shows up as a failed save
  // below.
  std::filesystem::create_directories(std::filesystem::path(out).parent_path(), ec);
  std::string temp = out + ".tmp";
  if (IMG_SavePNG(page.get(), temp.c_str()) != 0) return engine::Error{out + ": cannot write: " + IMG_GetError()};
  std::filesystem::rename(temp, out, ec);
  if (ec) {
    std::remove(temp.c_str());
    return engine::Error{out + ": cannot write: " + ec.message()};
  }
  return engine::Status::success();
}
