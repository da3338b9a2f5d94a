#pragma once
// A texture: pixels (straight alpha, in kPixelFormat, the format every render target here
// uses, so drawing needs no conversion), loaded from PNG or SVG or made by code (text, tests).
// A loaded texture knows its size from the PNG header or the SVG cache entry and decodes its
// pixels only when something first needs them (drawing, a pixel read, the grey copy), so that
// panels hidden until used cost no memory; a file that fails to decode then is reported with
// its reason once and the texture draws nothing. The pixels are held once: by the texture until a
// software render device takes them over on first use (its copy is the one SDL draws from),
// and by the texture again when that device closes. Accelerated devices upload a copy to the
// GPU and leave the pixels here. Loaded textures are cached by path through the resource
// loader: Resources::load<Texture>("Samples/Render/Box"). Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/math.h"
#include "engine/platform/result.h"

struct SDL_Surface;

namespace engine {

class Texture;

// A render device that keeps an uploaded copy of textures (or their only pixels).
class TextureHolder {
 public:
  virtual ~TextureHolder() = default;
  // The texture is being destroyed: drop what is kept for it.
  virtual void textureDestroyed(const Texture& texture) = 0;
  // A copy of the pixels of a texture whose pixels the holder took (see Texture::givePixels).
  virtual SDL_Surface* copyPixelsOf(const Texture& texture) = 0;
};

class Texture {
 public:
  // SDL_PIXELFORMAT_ARGB8888.
  static const std::uint32_t kPixelFormat;

  // Takes ownership of the surface (converted to kPixelFormat when it is in another format).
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
  // Unique for the life of the process.
  std::uint64_t uid() const { return uid_; }

  // A copy of the pixels (kPixelFormat, rows top to bottom) the caller frees with
  // SDL_FreeSurface, wherever they are held; null when they cannot be read.
  SDL_Surface* copyPixels() const;
  // The greyscale copy drawn by the grey material keyword; made on first use and kept.
  std::shared_ptr<Texture> greyCopy() const;

  // For render devices. The pixels while the texture holds them, decoded on the first call (null
  // once a device took them, or when they cannot be decoded).
  const SDL_Surface* pixels() const;
  // `holder` keeps an uploaded copy; it hears when the texture goes (until it detaches).
  void attach(TextureHolder* holder) const;
  void detach(TextureHolder* holder) const;
  // The attached `holder` takes the pixels over: the texture frees its own and reads them
  // through the holder from now on. False when the texture no longer holds them.
  bool givePixels(TextureHolder* holder) const;
  // The holder that took the pixels gives them back (it is closing); takes ownership.
  void takePixelsBack(SDL_Surface* pixels) const;

 private:
  // Decodes the pixels of a loaded texture; the error names the file and the reason.
  using Decoder = std::function<Result<SDL_Surface*>()>;

  Texture() = default;
  static std::shared_ptr<Texture> deferred(int width, int height, std::string name, Decoder decode);
  // Fresh pixels from the decoder, owned by the caller; null (reported once) when it fails.
  SDL_Surface* decode() const;

  mutable SDL_Surface* surface_ = nullptr;
  Decoder decoder_;  // empty for textures made from pixels
  mutable bool decodeFailed_ = false;
  mutable TextureHolder* pixelHolder_ = nullptr;  // set while a device holds the pixels
  mutable std::vector<TextureHolder*> holders_;
  int width_ = 0, height_ = 0;
  std::string name_;
  std::uint64_t uid_ = 0;
  mutable std::shared_ptr<Texture> grey_;
};

}  // namespace engine
