#pragma once
// Shared by the render benchmarks (and open to the other layers' ones): a test quad with a
// half-transparent rim, seeded random positions, and the floor an engine frame is compared
// with: the fastest plain SDL loop for the same picture, one SDL_RenderCopy per quad from a
// texture in the renderer's native format, with the software renderer.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/render/sdl_render_device.h"

namespace bench {

// An RGBA quad of `size` pixels: opaque-ish centre, translucent rim, so blending is exercised.
inline SDL_Surface* makeQuadSurface(int size) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
  int rim = size / 8;
  for (int y = 0; y < size; ++y) {
    auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < size; ++x) {
      Uint8* p = row + x * 4;
      p[0] = static_cast<Uint8>(x * 255 / size);
      p[1] = static_cast<Uint8>(y * 255 / size);
      p[2] = 160;
      p[3] = static_cast<Uint8>(x < rim || y < rim || x >= size - rim || y >= size - rim ? 96 : 220);
    }
  }
  return s;
}

// Top-left corners in screen pixels (origin top left) inside a width x height screen.
inline std::vector<SDL_Point> quadPositions(int count, int size, int width, int height, unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> x(0, width - size), y(0, height - size);
  std::vector<SDL_Point> out;
  for (int i = 0; i < count; ++i) out.push_back({x(rng), y(rng)});
  return out;
}

// The bare loop: one software renderer on an offscreen surface, clear, one alpha-blended copy
// per quad, flush. Call `frame()` once per iteration.
inline constexpr const char* kFloorLabel = "floor: SDL_RenderCopy per quad, native texture format, software";
class BareSdlQuads {
 public:
  BareSdlQuads(int width, int height, int size, std::vector<SDL_Point> positions)
      : size_(size), positions_(std::move(positions)) {
    target_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(target_);
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer_, &info);
    SDL_Surface* rgba = makeQuadSurface(size);
    quad_ = SDL_ConvertSurfaceFormat(rgba, info.texture_formats[0], 0);
    SDL_FreeSurface(rgba);
    texture_ = SDL_CreateTextureFromSurface(renderer_, quad_);
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
  }
  ~BareSdlQuads() {
    SDL_DestroyTexture(texture_);
    SDL_FreeSurface(quad_);
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(target_);
  }
  BareSdlQuads(const BareSdlQuads&) = delete;
  BareSdlQuads& operator=(const BareSdlQuads&) = delete;

  void frame() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    for (const SDL_Point& p : positions_) {
      SDL_Rect dst{p.x, p.y, size_, size_};
      SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
    }
    SDL_RenderFlush(renderer_);
  }

 private:
  int size_;
  std::vector<SDL_Point> positions_;
  SDL_Surface* target_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* quad_ = nullptr;
  SDL_Texture* texture_ = nullptr;
};

// How the engine's frames drew, per frame: rectangles copied and filled, and geometry calls
// (what the fast path missed).
inline void reportDrawCounts(benchmark::State& state, const engine::DrawCounts& before,
                             const engine::DrawCounts& after) {
  auto perFrame = [&](long n) { return benchmark::Counter(static_cast<double>(n), benchmark::Counter::kAvgIterations); };
  state.counters["copies"] = perFrame(after.copies - before.copies);
  state.counters["fills"] = perFrame(after.fills - before.fills);
  state.counters["geometry_calls"] = perFrame(after.geometryCalls - before.geometryCalls);
}

}  // namespace bench
