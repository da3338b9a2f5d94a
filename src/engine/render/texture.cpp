#include "engine/render/texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/render/svg_cache.h"

namespace engine {

const std::uint32_t Texture::kPixelFormat = SDL_PIXELFORMAT_ARGB8888;

namespace {
std::uint64_t nextUid = 1;
}  // namespace

std::shared_ptr<Texture> Texture::fromSurface(SDL_Surface* surface, std::string name) {
  if (!surface) return nullptr;
  if (surface->format->format != kPixelFormat) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, kPixelFormat, 0);
    SDL_FreeSurface(surface);
    if (!converted) return nullptr;
    surface = converted;
  }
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
  return fromSurface(s, std::move(name));
}

Result<std::shared_ptr<Texture>> Texture::loadFile(const std::string& file) {
  if (file.ends_with(".svg")) {
    auto svg = loadSvgSurface(file);
    if (!svg) return Error{svg.error()};
    return fromSurface(*svg, file);
  }
  SDL_Surface* s = IMG_Load(file.c_str());
  if (!s) return Error{file + ": cannot read the image: " + IMG_GetError()};
  auto t = fromSurface(s, file);
  if (!t) return Error{file + ": cannot convert the image to RGBA: " + SDL_GetError()};
  return t;
}

Texture::~Texture() {
  // Copies the holders: a holder's answer may detach it.
  for (TextureHolder* h : std::vector<TextureHolder*>(holders_)) h->textureDestroyed(*this);
  if (surface_) SDL_FreeSurface(surface_);
}

void Texture::attach(TextureHolder* holder) const {
  if (std::find(holders_.begin(), holders_.end(), holder) == holders_.end()) holders_.push_back(holder);
}

void Texture::detach(TextureHolder* holder) const {
  std::erase(holders_, holder);
  if (pixelHolder_ == holder) pixelHolder_ = nullptr;
}

bool Texture::givePixels(TextureHolder* holder) const {
  if (!surface_) return false;
  attach(holder);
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
  if (surface_) return SDL_ConvertSurfaceFormat(surface_, kPixelFormat, 0);
  return pixelHolder_ ? pixelHolder_->copyPixelsOf(*this) : nullptr;
}

std::shared_ptr<Texture> Texture::greyCopy() const {
  if (grey_) return grey_;
  SDL_Surface* copy = copyPixels();
  if (!copy) return nullptr;
  for (int y = 0; y < copy->h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(copy->pixels) + y * copy->pitch);
    for (int x = 0; x < copy->w; ++x) {
      std::uint32_t p = row[x];  // ARGB8888: alpha in the top byte, blue in the bottom one
      std::uint32_t r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
      // Rec. 601 luma, the usual weights for a "desaturated" look.
      std::uint32_t l = (299 * r + 587 * g + 114 * b + 500) / 1000;
      row[x] = (p & 0xff000000u) | (l << 16) | (l << 8) | l;
    }
  }
  grey_ = fromSurface(copy, name_ + " (grey)");
  return grey_;
}

}  // namespace engine
