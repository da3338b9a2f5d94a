/*
 * Builds textures from a surface at hand, or from a file whose size is read first and whose pixels
 * are decoded when needed. The pixels are then either not decoded yet, in surface_, or with
 * pixelHolder_. pixels(), givePixels() and takePixelsBack() move them between these states, and
 * copyPixels() serves a copy from whichever one applies. These moves work on const textures, which
 * is why the members involved are mutable.
 */
#include "engine/render/texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>

#include "engine/platform/log.h"
#include "engine/render/svg_cache.h"

namespace engine {

const std::uint32_t Texture::kPixelFormat = SDL_PIXELFORMAT_ARGB8888;

namespace {
// Starts at 1, so the 0 that uid_ is initialised to marks a texture not yet numbered.
std::uint64_t nextUid = 1;
}  // namespace

std::shared_ptr<Texture> Texture::fromSurface(SDL_Surface* surface, std::string name) {
  if (!surface) return nullptr;
  if (surface->format->format != kPixelFormat) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, kPixelFormat, 0);
    // Freed before the result is checked, so the caller's surface is consumed even when the
    // conversion fails.
    SDL_FreeSurface(surface);
    if (!converted) return nullptr;
    surface = converted;
  }
  // The constructor is private, which std::make_shared could not reach.
  std::shared_ptr<Texture> t(new Texture());
  t->surface_ = surface;
  t->width_ = surface->w;
  t->height_ = surface->h;
  t->name_ = std::move(name);
  t->uid_ = nextUid++;
  return t;
}

std::shared_ptr<Texture> Texture::solid(int width, int height, Color color, std::string name) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kPixelFormat);
  if (!s) return nullptr;
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, color.r8(), color.g8(), color.b8(), color.a8()));
  // The surface already has kPixelFormat, so fromSurface adopts it without a conversion.
  return fromSurface(s, std::move(name));
}

namespace {

// The size a PNG file declares in its header, without decoding it; nothing when the file is not
// a PNG that can be read.
std::optional<std::pair<int, int>> pngSize(const std::string& file) {
  static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  unsigned char head[24];  // signature, then the first chunk: length, "IHDR", width, height
  std::FILE* f = std::fopen(file.c_str(), "rb");
  if (!f) return std::nullopt;
  std::size_t got = std::fread(head, 1, sizeof head, f);
  std::fclose(f);
  // The length test comes first: after a short read the end of `head` is uninitialised and must
  // not be compared.
  if (got != sizeof head || std::memcmp(head, kSignature, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0)
    return std::nullopt;
  auto bigEndian = [&](int at) {
    // Each byte is widened before its shift, as a byte of 0x80 or more shifted by 24 would not fit
    // a signed int. The bytes 00 00 01 00 give 256.
    return std::uint32_t{head[at]} << 24 | std::uint32_t{head[at + 1]} << 16 | std::uint32_t{head[at + 2]} << 8 | head[at + 3];
  };
  std::uint32_t w = bigEndian(16), h = bigEndian(20);
  constexpr std::uint32_t kMaxSide = 16384;  // larger than any picture; more is a damaged header
  // The limit also keeps the casts to int in range. A refused header sends loadFile to an
  // immediate decode.
  if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) return std::nullopt;
  return std::pair{static_cast<int>(w), static_cast<int>(h)};
}

Result<SDL_Surface*> decodeImage(const std::string& file) {
  SDL_Surface* s = IMG_Load(file.c_str());
  if (!s) return Error{file + ": cannot read the image: " + IMG_GetError()};
  if (s->format->format == Texture::kPixelFormat) return s;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, Texture::kPixelFormat, 0);
  SDL_FreeSurface(s);
  if (!converted) return Error{file + ": cannot convert the image to ARGB: " + SDL_GetError()};
  return converted;
}

}  // namespace

Result<std::shared_ptr<Texture>> Texture::loadFile(const std::string& file) {
  if (file.ends_with(".svg")) {
    auto svg = openSvg(file);
    if (!svg) return Error{svg.error()};
    // When the entry brings its pixels along they are used at once; otherwise just its size is
    // known and the decode waits.
    if (svg->pixels) return fromSurface(svg->pixels, file);
    return deferred(svg->width, svg->height, file, [file] { return loadSvgSurface(file); });
  }
  // The lambda copies the path because it runs after loadFile has returned. A PNG damaged beyond
  // its header passes here and fails later, in decode().
  if (auto size = pngSize(file)) return deferred(size->first, size->second, file, [file] { return decodeImage(file); });
  // Not a PNG whose header can be read: decoding now gives the error its reason.
  auto s = decodeImage(file);
  if (!s) return Error{s.error()};
  return fromSurface(*s, file);
}

std::shared_ptr<Texture> Texture::deferred(int width, int height, std::string name, Decoder decode) {
  std::shared_ptr<Texture> t(new Texture());
  t->decoder_ = std::move(decode);
  t->width_ = width;
  t->height_ = height;
  t->name_ = std::move(name);
  t->uid_ = nextUid++;
  return t;
}

SDL_Surface* Texture::decode() const {
  // A texture made from pixels has no decoder, and a failed decode is not tried again, so its
  // error is logged once.
  if (!decoder_ || decodeFailed_) return nullptr;
  auto s = decoder_();
  std::string reason = s ? std::string() : s.error();
  // width() and height() have already been handed out, so pixels of another size are refused. If a
  // 64 x 64 file was since replaced by a 128 x 128 one, the new surface is freed and the texture
  // draws nothing.
  if (s && ((*s)->w != width_ || (*s)->h != height_)) {
    reason = name_ + ": the image changed size since it was loaded (" + std::to_string((*s)->w) + " x " +
             std::to_string((*s)->h) + " instead of " + std::to_string(width_) + " x " + std::to_string(height_) + ")";
    SDL_FreeSurface(*s);
  }
  if (reason.empty()) return *s;
  decodeFailed_ = true;
  log::error(reason + "; it is not drawn");
  return nullptr;
}

const SDL_Surface* Texture::pixels() const {
  // While a holder has the pixels no decode happens, as that would bring a second set into memory.
  if (!surface_ && !pixelHolder_) surface_ = decode();
  return surface_;
}

Texture::~Texture() {
  // Copies the holders: a holder's answer may detach it.
  for (TextureHolder* h : std::vector<TextureHolder*>(holders_)) h->textureDestroyed(*this);
  if (surface_) SDL_FreeSurface(surface_);
}

void Texture::attach(TextureHolder* holder) const {
  // A holder attached twice is listed once, so it hears of the destruction once.
  if (std::find(holders_.begin(), holders_.end(), holder) == holders_.end()) holders_.push_back(holder);
}

void Texture::detach(TextureHolder* holder) const {
  std::erase(holders_, holder);
  // After this a file texture can decode again, but one made from a surface has no decoder and its
  // pixels are gone unless takePixelsBack() came first.
  if (pixelHolder_ == holder) pixelHolder_ = nullptr;
}

bool Texture::givePixels(TextureHolder* holder) const {
  // Also false for a texture not decoded yet: a device has to call pixels() before this.
  if (!surface_) return false;
  attach(holder);
  // Pointers returned by pixels() dangle from here on, so the holder must have made its own copy
  // already.
  SDL_FreeSurface(surface_);
  surface_ = nullptr;
  pixelHolder_ = holder;
  return true;
}

void Texture::takePixelsBack(SDL_Surface* pixels) const {
  if (surface_) SDL_FreeSurface(surface_);
  surface_ = pixels;
  pixelHolder_ = nullptr;
}

SDL_Surface* Texture::copyPixels() const {
  // Converting to the format it already has still allocates a new surface, which makes this a
  // plain copy.
  if (surface_) return SDL_ConvertSurfaceFormat(surface_, kPixelFormat, 0);
  if (pixelHolder_) return pixelHolder_->copyPixelsOf(*this);
  // Not decoded yet: a fresh decode is the copy, and the texture need not keep one beside it.
  return decode();
}

std::shared_ptr<Texture> Texture::greyCopy() const {
  if (grey_) return grey_;
  SDL_Surface* copy = copyPixels();
  if (!copy) return nullptr;
  for (int y = 0; y < copy->h; ++y) {
    // The row offset is counted in bytes, since the pitch may be larger than four times the width.
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(copy->pixels) + y * copy->pitch);
    for (int x = 0; x < copy->w; ++x) {
      std::uint32_t p = row[x];  // ARGB8888: alpha in the top byte, blue in the bottom one
      std::uint32_t r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
      // Rec. 601 luma, the usual weights for a "desaturated" look.
      std::uint32_t l = (299 * r + 587 * g + 114 * b + 500) / 1000;
      // Alpha is kept. The weights add up to 1000 and the 500 rounds to nearest: pure red gives
      // (76245 + 500) / 1000 = 76, and white stays 255, so no channel spills into the next.
      row[x] = (p & 0xff000000u) | (l << 16) | (l << 8) | l;
    }
  }
  grey_ = fromSurface(copy, name_ + " (grey)");
  return grey_;
}

}  // namespace engine
