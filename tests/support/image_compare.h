#pragma once
// Comparing screenshots with stored reference images: the mean channel difference and the share
// of pixels that differ a lot, so a tolerance can allow filtering noise but not a moved or
// missing part; and a box-filter downscale that keeps stored references small. Tests only.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace testsupport {

struct ImageDifference {
  double meanError = 0;      // mean absolute channel difference, 0..255
  double farPixelShare = 0;  // share of pixels with a channel off by more than 48
  std::string problem;       // set when the images cannot be compared
};

// An image file as RGBA32 (null when it cannot be read); free it with SDL_FreeSurface.
inline SDL_Surface* loadRgba(const std::string& file) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  return rgba;
}

inline ImageDifference compareImages(const std::string& a, const std::string& b) {
  ImageDifference d;
  SDL_Surface* ca = loadRgba(a);
  SDL_Surface* cb = loadRgba(b);
  if (!ca || !cb) d.problem = "cannot read " + (ca ? b : a);
  else if (ca->w != cb->w || ca->h != cb->h)
    d.problem = "sizes differ: " + std::to_string(ca->w) + "x" + std::to_string(ca->h) + " and " +
                std::to_string(cb->w) + "x" + std::to_string(cb->h);
  if (d.problem.empty()) {
    long long sum = 0, far = 0;
    for (int y = 0; y < ca->h; ++y) {
      auto* ra = static_cast<const Uint8*>(ca->pixels) + y * ca->pitch;
      auto* rb = static_cast<const Uint8*>(cb->pixels) + y * cb->pitch;
      for (int x = 0; x < ca->w; ++x) {
        int worst = 0;
        for (int c = 0; c < 3; ++c) {
          int diff = std::abs(ra[x * 4 + c] - rb[x * 4 + c]);
          sum += diff;
          worst = std::max(worst, diff);
        }
        if (worst > 48) ++far;
      }
    }
    double pixels = static_cast<double>(ca->w) * ca->h;
    d.meanError = static_cast<double>(sum) / (pixels * 3);
    d.farPixelShare = static_cast<double>(far) / pixels;
  }
  for (SDL_Surface* s : {ca, cb})
    if (s) SDL_FreeSurface(s);
  return d;
}

// Writes `from` shrunk by the whole `factor` (each pixel the mean of a factor x factor block) to
// `to` as PNG; an empty string on success, else what went wrong.
inline std::string downscalePng(const std::string& from, const std::string& to, int factor) {
  SDL_Surface* src = loadRgba(from);
  if (!src) return "cannot read " + from;
  const int w = src->w / factor, h = src->h / factor;
  SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < h && dst; ++y) {
    auto* out = static_cast<Uint8*>(dst->pixels) + y * dst->pitch;
    for (int x = 0; x < w; ++x) {
      for (int c = 0; c < 4; ++c) {
        int sum = 0;
        for (int dy = 0; dy < factor; ++dy) {
          auto* in = static_cast<const Uint8*>(src->pixels) + (y * factor + dy) * src->pitch;
          for (int dx = 0; dx < factor; ++dx) sum += in[(x * factor + dx) * 4 + c];
        }
        out[x * 4 + c] = static_cast<Uint8>(sum / (factor * factor));
      }
    }
  }
  std::string problem;
  if (!dst || IMG_SavePNG(dst, to.c_str()) != 0) problem = "cannot write " + to;
  SDL_FreeSurface(src);
  if (dst) SDL_FreeSurface(dst);
  return problem;
}

}  // namespace testsupport
