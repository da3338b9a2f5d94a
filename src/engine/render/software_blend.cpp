/*
 * Blends fills and texels straight into the memory of a 32-bit SDL surface, in whole numbers that
 * round down. The three blend functions check the format and fit their rectangle to the target,
 * then hand blendRows a function that writes one row through over. That step needs premultiplied
 * colours, which premultiplyTinted can prepare ahead for texels that are kept between draws. False
 * means nothing was drawn and the caller must draw another way; true includes a rectangle that
 * lies wholly outside.
 */
#include "engine/render/software_blend.h"

#include <cstdint>

namespace engine {

namespace {

// x / 255 rounded down, exact for the products of two bytes, on two 16-bit lanes at once.
std::uint32_t divideLanesBy255(std::uint32_t x) { return ((x + 0x00010001u + ((x >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu; }

unsigned mulDiv255(unsigned a, unsigned b) { return a * b / 255; }

// The target formats blended here: ARGB keeps an alpha, XRGB's unused byte is written as 0,
// as SDL writes it.
bool blendable(const SDL_Surface* target, bool& hasAlpha) {
  if (!target || !target->format) return false;
  hasAlpha = target->format->format == SDL_PIXELFORMAT_ARGB8888;
  return hasAlpha || target->format->format == SDL_PIXELFORMAT_RGB888;
}

// `src` premultiplied (ARGB) over the target pixel `dst`, as SDL blends: src + dst * (255 - srcA) / 255.
std::uint32_t over(std::uint32_t dst, std::uint32_t src, std::uint32_t alphaGreenMask) {
  // With alpha 128, a premultiplied 50 over 200 keeps 200 * 127 / 255 = 99 and gives 149. A
  // premultiplied channel never exceeds its alpha, so the sum stays within 255 and cannot carry
  // into the neighbouring channel.
  const std::uint32_t keep = 255 - (src >> 24);
  const std::uint32_t rb = divideLanesBy255((dst & 0x00FF00FFu) * keep) + (src & 0x00FF00FFu);
  const std::uint32_t ag = divideLanesBy255(((dst >> 8) & alphaGreenMask) * keep) + ((src >> 8) & alphaGreenMask);
  return rb | (ag << 8);
}

// A straight ARGB texel premultiplied by its alpha, as SDL does before blending it.
std::uint32_t premultiply(std::uint32_t t) {
  const std::uint32_t a = t >> 24;
  return (a << 24) | divideLanesBy255((t & 0x00FF00FFu) * a) | (divideLanesBy255(((t >> 8) & 0xFFu) * a) << 8);
}

template <typename Row>
bool blendRows(SDL_Surface* target, const SDL_Rect& box, Row row) {
  // The box must already lie inside the target, as no row is clipped here. A failed lock returns
  // before any pixel changes. Rows run top to bottom, which blendScaled relies on to step through
  // its source.
  if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return false;
  for (int y = box.y; y < box.y + box.h; ++y)
    row(y, reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(target->pixels) + y * target->pitch) + box.x);
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
  return true;
}

}  // namespace

bool blendFill(SDL_Surface* target, const SDL_Rect& area, SDL_Color colour) {
  bool hasAlpha = false;
  if (!blendable(target, hasAlpha)) return false;
  const SDL_Rect whole{0, 0, target->w, target->h};
  SDL_Rect box;
  if (!SDL_IntersectRect(&area, &whole, &box)) return true;
  // The colour premultiplied by its alpha; the alpha itself is not.
  const unsigned a = colour.a;
  const std::uint32_t src = (a << 24) | (mulDiv255(colour.r, a) << 16) | (mulDiv255(colour.g, a) << 8) |
                            mulDiv255(colour.b, a);
  const std::uint32_t mask = hasAlpha ? 0x00FF00FFu : 0x000000FFu;
  return blendRows(target, box, [&](int, std::uint32_t* row) {
    for (int x = 0; x < box.w; ++x) row[x] = over(row[x], src, mask);
  });
}

void premultiplyTinted(const Uint32* texels, std::size_t count, SDL_Color tint, Uint32* out) {
  for (std::size_t i = 0; i < count; ++i) {
    const Uint32 t = texels[i];
    // Alpha is tinted first because the colours are multiplied by the result: alpha 128 with tint
    // alpha 128 gives 64, and an untinted red of 200 becomes 200 * 64 / 255 = 50.
    const unsigned a = mulDiv255(t >> 24, tint.a);
    const unsigned r = mulDiv255(mulDiv255((t >> 16) & 0xFF, tint.r), a);
    const unsigned g = mulDiv255(mulDiv255((t >> 8) & 0xFF, tint.g), a);
    const unsigned b = mulDiv255(mulDiv255(t & 0xFF, tint.b), a);
    out[i] = (a << 24) | (r << 16) | (g << 8) | b;
  }
}

bool blendPremultiplied(SDL_Surface* target, SDL_Point at, const SDL_Rect& clip, const Uint32* texels, int width,
                        int height, int pitch) {
  bool hasAlpha = false;
  if (!blendable(target, hasAlpha)) return false;
  const SDL_Rect whole{0, 0, target->w, target->h}, placed{at.x, at.y, width, height};
  SDL_Rect inTarget, box;
  if (!SDL_IntersectRect(&placed, &whole, &inTarget) || !SDL_IntersectRect(&inTarget, &clip, &box)) return true;
  const std::uint32_t mask = hasAlpha ? 0x00FF00FFu : 0x000000FFu;
  return blendRows(target, box, [&](int y, std::uint32_t* row) {
    // The pitch counts texels, not bytes. Columns cut off on the left are skipped: placed at x =
    // -3 with the box starting at 0, the row begins at texel 3.
    const Uint32* src = texels + static_cast<std::ptrdiff_t>(y - at.y) * pitch + (box.x - at.x);
    for (int x = 0; x < box.w; ++x) row[x] = over(row[x], src[x], mask);
  });
}

bool blendScaled(SDL_Surface* target, const SDL_Rect& to, const Uint32* texels, int width, int height, int pitch,
                 bool premultiplied) {
  bool hasAlpha = false;
  if (!blendable(target, hasAlpha) || to.w <= 0 || to.h <= 0 || width <= 0 || height <= 0) return false;
  const SDL_Rect whole{0, 0, target->w, target->h};
  SDL_Rect inside;
  // A rectangle the target would cut is refused, since the sampling below always starts at its
  // corner.
  if (!SDL_IntersectRect(&to, &whole, &inside) || !SDL_RectEquals(&inside, &to)) return false;
  // SDL's nearest sampling: 16.16 steps, each pixel sampled at its centre.
  const std::uint32_t stepX = (static_cast<std::uint32_t>(width) << 16) / static_cast<std::uint32_t>(to.w);
  const std::uint32_t stepY = (static_cast<std::uint32_t>(height) << 16) / static_cast<std::uint32_t>(to.h);
  const std::uint32_t mask = hasAlpha ? 0x00FF00FFu : 0x000000FFu;
  // Four texels over 8 pixels step by 32768 from 16384, so the samples are 0, 0, 1, 1, 2, 2, 3, 3.
  // Steps round down, which keeps the last sample inside the source.
  std::uint32_t posY = stepY / 2;
  return blendRows(target, to, [&](int, std::uint32_t* row) {
    const Uint32* src = texels + static_cast<std::ptrdiff_t>(posY >> 16) * pitch;
    std::uint32_t posX = stepX / 2;
    if (premultiplied) {
      for (int x = 0; x < to.w; ++x, posX += stepX) row[x] = over(row[x], src[posX >> 16], mask);
    } else {
      for (int x = 0; x < to.w; ++x, posX += stepX) row[x] = over(row[x], premultiply(src[posX >> 16]), mask);
    }
    posY += stepY;
  });
}

}  // namespace engine
