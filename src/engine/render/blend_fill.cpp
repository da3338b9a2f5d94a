#include "engine/render/blend_fill.h"

#include <cstdint>

namespace engine {

namespace {

// x / 255 rounded down, exact for the products of two bytes, on two 16-bit lanes at once.
std::uint32_t divideLanesBy255(std::uint32_t x) { return ((x + 0x00010001u + ((x >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu; }

unsigned mulDiv255(unsigned a, unsigned b) { return a * b / 255; }

}  // namespace

bool blendFill(SDL_Surface* target, const SDL_Rect& area, SDL_Color colour) {
  if (!target || !target->format) return false;
  const Uint32 format = target->format->format;
  const bool hasAlpha = format == SDL_PIXELFORMAT_ARGB8888;
  if (!hasAlpha && format != SDL_PIXELFORMAT_RGB888) return false;
  const SDL_Rect whole{0, 0, target->w, target->h};
  SDL_Rect box;
  if (!SDL_IntersectRect(&area, &whole, &box)) return true;
  // As SDL blends: the colour premultiplied by its alpha, the target kept by the rest of it;
  // an XRGB target's unused byte is written as 0.
  const unsigned a = colour.a, keep = 255 - a;
  const std::uint32_t redBlue = (mulDiv255(colour.r, a) << 16) | mulDiv255(colour.b, a);
  const std::uint32_t alphaGreen = ((hasAlpha ? a : 0u) << 16) | mulDiv255(colour.g, a);
  const std::uint32_t alphaMask = hasAlpha ? 0x00FF00FFu : 0x000000FFu;
  if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return false;
  for (int y = box.y; y < box.y + box.h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(target->pixels) + y * target->pitch) + box.x;
    for (int x = 0; x < box.w; ++x) {
      const std::uint32_t p = row[x];
      const std::uint32_t rb = divideLanesBy255((p & 0x00FF00FFu) * keep) + redBlue;
      const std::uint32_t ag = divideLanesBy255(((p >> 8) & alphaMask) * keep) + alphaGreen;
      row[x] = rb | (ag << 8);
    }
  }
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
  return true;
}

}  // namespace engine
