#pragma once
// A texture: RGBA pixels in memory (straight alpha), loaded from PNG or SVG (SVG is rasterised at
// load time) or made by code (text, tests). Render devices upload it on first use and keep
// their copy until the texture is destroyed. Loaded textures are cached by path through the
// resource loader: Resources::load<Texture>("Samples/Render/Box"). Main thread.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/math.h"
#include "engine/platform/result.h"

struct SDL_Surface;

namespace engine {

class Texture {
 public:
  // Takes ownership of the surface (converted to RGBA32 when it is in another format).
  static std::shared_ptr<Texture> fromSurface(SDL_Surface* surface, std::string name);
  // A texture of one colour (tests, plain quads).
  static std::shared_ptr<Texture> solid(int width, int height, Color color, std::string name = "solid");
  // Reads a PNG or SVG file; the error names the file and the reason.
  static Result<std::shared_ptr<Texture>> loadFile(const std::string& file);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& name() const { return name_; }
  // Unique for the life of the process; devices key their uploaded copies by it.
  std::uint64_t uid() const { return uid_; }
  // The pixels (RGBA32, rows top to bottom); valid while the texture lives.
  SDL_Surface* surface() const { return surface_; }
  Color pixel(int x, int y) const;

  // The greyscale copy drawn by the grey material keyword; made on first use and kept.
  std::shared_ptr<Texture> greyCopy() const;

  // Ids of textures destroyed since the last call; devices drop their copies of them.
  static std::vector<std::uint64_t> takeReleasedIds();

 private:
  Texture() = default;
  SDL_Surface* surface_ = nullptr;
  int width_ = 0, height_ = 0;
  std::string name_;
  std::uint64_t uid_ = 0;
  mutable std::shared_ptr<Texture> grey_;
};

}  // namespace engine
