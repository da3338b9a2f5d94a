#include "engine/render/texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/render/svg_cache.h"

namespace engine {

namespace {
std::uint64_t nextUid = 1;
// Never destroyed: cached textures are released during static destruction, after any ordinary
// static vector here would already be gone.
std::vector<std::uint64_t>& releasedIds() {
  static auto* ids = new std::vector<std::uint64_t>();
  return *ids;
}
}  // namespace

std::shared_ptr<Texture> Texture::fromSurface(SDL_Surface* surface, std::string name) {
  if (!surface) return nullptr;
  if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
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
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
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
  if (surface_) SDL_FreeSurface(surface_);
  releasedIds().push_back(uid_);
}

Color Texture::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
  const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
  const std::uint8_t* p = row + x * 4;  // RGBA32 is R, G, B, A in memory order
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

std::shared_ptr<Texture> Texture::greyCopy() const {
  if (grey_) return grey_;
  SDL_Surface* copy = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGBA32, 0);
  if (!copy) return nullptr;
  for (int y = 0; y < copy->h; ++y) {
    auto* row = static_cast<std::uint8_t*>(copy->pixels) + y * copy->pitch;
    for (int x = 0; x < copy->w; ++x) {
      std::uint8_t* p = row + x * 4;
      // Rec. 601 luma, the usual weights for a "desaturated" look.
      auto l = static_cast<std::uint8_t>((299 * p[0] + 587 * p[1] + 114 * p[2] + 500) / 1000);
      p[0] = p[1] = p[2] = l;
    }
  }
  grey_ = fromSurface(copy, name_ + " (grey)");
  return grey_;
}

std::vector<std::uint64_t> Texture::takeReleasedIds() {
  std::vector<std::uint64_t> out;
  out.swap(releasedIds());
  return out;
}

}  // namespace engine
