// Loading a level background (a 720 x 1280 SVG) as a start does: rasterised, which every start
// paid before the cache, and read back from the SVG cache; against the floor, a plain program
// reading the same pixels from a file into a new surface.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/render/svg_cache.h"

namespace {

const std::string kBackground = std::string(OT_TEST_ASSETS) + "/Resources/Levels/Level1/Stage1Bg.svg";

std::string benchFolder() {
  return (std::filesystem::temp_directory_path() / ("ot_svg_bench_" + std::to_string(::getpid()))).string();
}

void loadOnce(benchmark::State& state) {
  auto s = engine::loadSvgSurface(kBackground);
  if (!s) {
    state.SkipWithError(s.error().c_str());
    return;
  }
  SDL_FreeSurface(*s);
}

void BM_SvgRasterised(benchmark::State& state) {
  engine::setSvgCacheFolder("");
  for (auto _ : state) loadOnce(state);
}
BENCHMARK(BM_SvgRasterised)->Unit(benchmark::kMillisecond);

void BM_SvgFromCache(benchmark::State& state) {
  engine::setSvgCacheFolder(benchFolder());
  loadOnce(state);  // fills the cache
  for (auto _ : state) loadOnce(state);
  std::filesystem::remove_all(benchFolder());
}
BENCHMARK(BM_SvgFromCache)->Unit(benchmark::kMillisecond);

// The floor: the background's pixels, stored raw in a file, read into a new surface.
void BM_FloorReadRawPixels(benchmark::State& state) {
  engine::setSvgCacheFolder("");
  auto s = engine::loadSvgSurface(kBackground);
  if (!s) {
    state.SkipWithError(s.error().c_str());
    return;
  }
  const int w = (*s)->w, h = (*s)->h;
  const std::size_t bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
  std::filesystem::create_directories(benchFolder());
  const std::string raw = benchFolder() + "/floor.raw";
  int out = ::open(raw.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  bool written = out >= 0 && ::write(out, (*s)->pixels, bytes) == static_cast<ssize_t>(bytes);
  if (out >= 0) ::close(out);
  SDL_FreeSurface(*s);
  if (!written) {
    state.SkipWithError("cannot write the raw pixels");
    return;
  }
  for (auto _ : state) {
    int fd = ::open(raw.c_str(), O_RDONLY);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    bool ok = fd >= 0 && surface && ::read(fd, surface->pixels, bytes) == static_cast<ssize_t>(bytes);
    if (fd >= 0) ::close(fd);
    SDL_FreeSurface(surface);
    if (!ok) state.SkipWithError("cannot read the raw pixels");
  }
  std::filesystem::remove_all(benchFolder());
}
BENCHMARK(BM_FloorReadRawPixels)->Unit(benchmark::kMillisecond);

}  // namespace
