// The device's own blending must leave exactly the bytes SDL's software renderer leaves, or
// screenshots would change wherever a dimmer, a translucent panel or a tinted text is drawn.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <random>
#include <vector>

#include "engine/render/software_blend.h"

using engine::blendFill;
using engine::blendPremultiplied;
using engine::blendScaled;
using engine::premultiplyTinted;

namespace {

// Every byte random (alpha included), so a wrong channel, rounding or lost alpha shows.
SDL_Surface* noise(Uint32 format, unsigned seed) {
  // Both sides are odd, so a loop that blends several pixels at a time is left with a remainder in
  // each row. The same seed gives the same bytes again, which lets a test make two equal surfaces
  // and hand one to SDL and one to the engine. The caller frees the surface.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 61, 47, 32, format);
  std::mt19937 random(seed);
  for (int y = 0; y < s->h; ++y) {
    // Rows start a pitch apart, which may be more than the width times 4. The loop below fills the
    // w * 4 bytes that hold pixels and leaves padding alone.
    auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < s->w * 4; ++x) row[x] = static_cast<Uint8>(random());
  }
  return s;
}

// Counts pixels and not bytes: one wrong channel or four wrong channels both add 1. All 4 bytes
// take part, so in RGB888 the byte that holds no colour must match too. The loops run to the size
// of `a`, so both surfaces must have the same size and 4 bytes a pixel.
int differingPixels(const SDL_Surface* a, const SDL_Surface* b) {
  int n = 0;
  for (int y = 0; y < a->h; ++y)
    for (int x = 0; x < a->w; ++x)
      if (std::memcmp(static_cast<const Uint8*>(a->pixels) + y * a->pitch + x * 4,
                      static_cast<const Uint8*>(b->pixels) + y * b->pitch + x * 4, 4) != 0)
        ++n;
  return n;
}

// What SDL's own software renderer leaves on `target` when it copies `texels` (blended, tinted,
// nearest sampling) from `src` to `dst` inside `clip`.
void copyBySdl(SDL_Surface* target, SDL_Surface* texels, SDL_Color tint, const SDL_Rect& src, const SDL_Rect& dst,
               const SDL_Rect* clip = nullptr) {
  // The renderer draws straight into the pixels of `target`, which stays the caller's to free.
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  // A fatal assertion in a helper returns from the helper alone, and the calling test goes on to
  // its own checks.
  ASSERT_NE(renderer, nullptr) << SDL_GetError();
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, texels);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  // SDL takes a tint in two parts, colour here and alpha below. 255 in a channel leaves it as it
  // is, so {255, 255, 255, 255} is a plain copy.
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
  if (clip) SDL_RenderSetClipRect(renderer, clip);
  SDL_RenderCopy(renderer, texture, &src, &dst);
  // SDL may queue drawing commands. The flush carries them out while the texture still exists and
  // before the caller reads the bytes.
  SDL_RenderFlush(renderer);
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
}

// Each case fills one of two equal noise surfaces through SDL and the other through blendFill,
// then wants no differing pixel. Areas may hang over the surface: {-10, -4, 20, 12} touches 10 by
// 8 pixels from the top left corner, and {50, 40, 30, 30} touches the last 11 columns and 7 rows.
TEST(BlendFill, LeavesTheBytesOfSdlsSoftwareFill) {
  struct Case {
    const char* what;
    SDL_Rect area;
    SDL_Color colour;
  } cases[] = {
      {"a dimmer over everything", {0, 0, 61, 47}, {255, 255, 255, 153}},
      {"dark and nearly clear", {3, 5, 40, 30}, {10, 20, 30, 1}},
      {"bright and nearly opaque", {3, 5, 40, 30}, {250, 128, 7, 254}},
      {"fully clear", {3, 5, 40, 30}, {90, 90, 90, 0}},
      {"past the right and bottom edges", {50, 40, 30, 30}, {200, 40, 120, 100}},
      {"past the left and top edges", {-10, -4, 20, 12}, {0, 255, 0, 128}},
  };
  // One format stores alpha and the other has an unused byte in its place, so the result in that
  // fourth byte is checked for both.
  for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
    for (const Case& c : cases) {
      SDL_Surface* bySdl = noise(format, 7);
      SDL_Surface* ours = noise(format, 7);
      SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(bySdl);
      ASSERT_NE(renderer, nullptr) << SDL_GetError();
      SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(renderer, c.colour.r, c.colour.g, c.colour.b, c.colour.a);
      SDL_RenderFillRect(renderer, &c.area);
      // The renderer is destroyed after the comparison, so this flush is what puts the fill into
      // the surface in time.
      SDL_RenderFlush(renderer);

      // True means that blendFill did the work itself. The byte comparison alone would not tell a
      // refused fill from a fully clear one.
      EXPECT_TRUE(blendFill(ours, c.area, c.colour)) << c.what;
      EXPECT_EQ(differingPixels(bySdl, ours), 0) << c.what << ", " << SDL_GetPixelFormatName(format);
      SDL_DestroyRenderer(renderer);
      SDL_FreeSurface(bySdl);
      SDL_FreeSurface(ours);
    }
  }
}

// A tinted texture copied unscaled: the text of every label, drawn in its colour.
TEST(BlendFill, TintedCopiesLeaveTheBytesOfSdlsBlit) {
  // The copied part is 40 by 25. In the clipped case 20 by 9 pixels may change and the rest must
  // keep their noise. At {-7, 30} the first 7 source columns fall off the left, so 33 columns and
  // 17 rows land on the surface.
  struct Case {
    const char* what;
    SDL_Point at;
    SDL_Rect clip;
    SDL_Color tint;
  } cases[] = {
      {"inked text", {5, 6}, {0, 0, 61, 47}, {58, 46, 77, 255}},
      {"faded white", {5, 6}, {0, 0, 61, 47}, {255, 255, 255, 128}},
      {"tinted and faded", {5, 6}, {0, 0, 61, 47}, {250, 20, 130, 200}},
      {"clipped", {5, 6}, {10, 12, 20, 9}, {58, 46, 77, 255}},
      {"past the edges", {-7, 30}, {0, 0, 61, 47}, {90, 200, 10, 255}},
  };
  SDL_Surface* texels = noise(SDL_PIXELFORMAT_ARGB8888, 3);  // 61 x 47, uneven alpha
  const int w = 40, h = 25;                                  // the part of it copied
  for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
    for (const Case& c : cases) {
      SDL_Surface* bySdl = noise(format, 7);
      SDL_Surface* ours = noise(format, 7);
      copyBySdl(bySdl, texels, c.tint, {0, 0, w, h}, {c.at.x, c.at.y, w, h}, &c.clip);

      // The whole 61 by 47 texture is premultiplied although a 40 by 25 part is drawn, so the row
      // length given to blendPremultiplied is texels->w and not w. Taking the pixels as one run of
      // w * h values needs texture rows without padding.
      std::vector<Uint32> premultiplied(static_cast<std::size_t>(texels->w * texels->h));
      premultiplyTinted(static_cast<const Uint32*>(texels->pixels), premultiplied.size(), c.tint, premultiplied.data());
      EXPECT_TRUE(blendPremultiplied(ours, c.at, c.clip, premultiplied.data(), w, h, texels->w)) << c.what;
      EXPECT_EQ(differingPixels(bySdl, ours), 0) << c.what << ", " << SDL_GetPixelFormatName(format);
      SDL_FreeSurface(bySdl);
      SDL_FreeSurface(ours);
    }
  }
  SDL_FreeSurface(texels);
}

// Sliced panels stretch their edges and middles: scaled copies, tinted or not.
TEST(BlendFill, ScaledCopiesLeaveTheBytesOfSdlsScaledBlit) {
  // The ratios are uneven, such as 13 rows to 44 or 61 columns to 23, so a sample position rounded
  // differently from SDL's picks another texel and shows up in the noise.
  struct Case {
    const char* what;
    SDL_Rect src, dst;
    SDL_Color tint;
  } cases[] = {
      {"an edge stretched tall", {3, 2, 9, 13}, {4, 1, 9, 44}, {255, 255, 255, 255}},
      {"a strip stretched wide", {10, 0, 7, 5}, {0, 30, 61, 5}, {255, 255, 255, 255}},
      {"stretched both ways and tinted", {0, 0, 13, 11}, {5, 6, 50, 37}, {200, 120, 60, 180}},
      {"shrunk", {0, 0, 61, 47}, {10, 10, 23, 17}, {255, 255, 255, 255}},
  };
  SDL_Surface* texels = noise(SDL_PIXELFORMAT_ARGB8888, 3);
  for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
    for (const Case& c : cases) {
      SDL_Surface* bySdl = noise(format, 7);
      SDL_Surface* ours = noise(format, 7);
      copyBySdl(bySdl, texels, c.tint, c.src, c.dst);

      // Untinted copies read the texture's own texels; tinted ones premultiplied copies of them.
      const bool untinted = c.tint.r == 255 && c.tint.g == 255 && c.tint.b == 255 && c.tint.a == 255;
      std::vector<Uint32> premultiplied(static_cast<std::size_t>(texels->w * texels->h));
      premultiplyTinted(static_cast<const Uint32*>(texels->pixels), premultiplied.size(), c.tint, premultiplied.data());
      // Moves to the first texel of the source part. For src {3, 2, 9, 13} that is 2 * 61 + 3 =
      // 125 texels into the texture, and later rows are again 61 texels apart.
      const Uint32* from = (untinted ? static_cast<const Uint32*>(texels->pixels) : premultiplied.data()) +
                           c.src.y * texels->w + c.src.x;
      // The last argument must agree with the choice of `from`: false for the raw texels, true for
      // the premultiplied copy.
      EXPECT_TRUE(blendScaled(ours, c.dst, from, c.src.w, c.src.h, texels->w, !untinted)) << c.what;
      EXPECT_EQ(differingPixels(bySdl, ours), 0) << c.what << ", " << SDL_GetPixelFormatName(format);
      SDL_FreeSurface(bySdl);
      SDL_FreeSurface(ours);
    }
  }
  SDL_FreeSurface(texels);
}

TEST(BlendFill, LeavesOtherFormatsToSdl) {
  // The layout has 32 bits as well but red and blue change places, so a check of the pixel size
  // alone would let it through.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ABGR8888);
  EXPECT_FALSE(blendFill(s, {0, 0, 8, 8}, {1, 2, 3, 4}));
  SDL_FreeSurface(s);
}

}  // namespace
