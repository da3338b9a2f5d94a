#include "engine/render/sdl_render_device.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/screen.h"

namespace engine {

namespace {
SDL_BlendMode sdlBlend(BlendMode b) {
  switch (b) {
    case BlendMode::Additive: return SDL_BLENDMODE_ADD;
    case BlendMode::None: return SDL_BLENDMODE_NONE;
    default: return SDL_BLENDMODE_BLEND;
  }
}
Uint8 to8(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

SdlRenderDevice::~SdlRenderDevice() { closeRenderer(); }

void SdlRenderDevice::closeRenderer() {
  for (auto& [id, t] : textures_)
    if (t) SDL_DestroyTexture(t);
  textures_.clear();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
}

void SdlRenderDevice::placeScreen(int width, int height, float shape, float unitsPerPixel) {
  Rect area = Screen::letterbox(width, height, shape);
  screen_ = {static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
             static_cast<int>(area.height)};
  Screen::setSize(screen_.w, screen_.h);
  Screen::setWindowPlacement(
      {area.x * unitsPerPixel, area.y * unitsPerPixel, area.width * unitsPerPixel, area.height * unitsPerPixel},
      unitsPerPixel);
}

SDL_Texture* SdlRenderDevice::textureFor(const Texture& t) {
  auto it = textures_.find(t.uid());
  if (it != textures_.end()) return it->second;
  SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, t.surface());
  if (tex) SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
  textures_[t.uid()] = tex;  // a failed upload is remembered too, so it is not retried each frame
  return tex;
}

void SdlRenderDevice::beginFrame() {
  for (std::uint64_t id : Texture::takeReleasedIds()) {
    auto it = textures_.find(id);
    if (it == textures_.end()) continue;
    if (it->second) SDL_DestroyTexture(it->second);
    textures_.erase(it);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  setClipRect({});
}

void SdlRenderDevice::setClipRect(Rect area) {
  if (area.width <= 0 || area.height <= 0) {
    clip_ = screen_;
  } else {
    int x0 = static_cast<int>(std::lround(area.x)), x1 = static_cast<int>(std::lround(area.xMax()));
    int top = static_cast<int>(std::lround(static_cast<float>(screen_.h) - area.yMax()));
    int bottom = static_cast<int>(std::lround(static_cast<float>(screen_.h) - area.y));
    SDL_Rect want{screen_.x + x0, screen_.y + top, x1 - x0, bottom - top};
    if (!SDL_IntersectRect(&want, &screen_, &clip_)) clip_ = {screen_.x, screen_.y, 0, 0};
  }
  SDL_RenderSetClipRect(renderer_, &clip_);
}

void SdlRenderDevice::clear(Color c) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, to8(c.r), to8(c.g), to8(c.b), to8(c.a));
  SDL_RenderFillRect(renderer_, &clip_);
}

namespace {

// A quad as MeshBatch writes it (corners a b c d: bottom-left, bottom-right, top-right, top-left;
// triangles a b c and a c d) that is an axis-aligned rectangle in both position and texture
// coordinates, in one colour. SDL copies those as rectangles, far faster than triangles in
// the software renderer.
bool isRectangle(std::span<const Vertex> v, const int* idx) {
  if (idx[3] != idx[0] || idx[4] != idx[2]) return false;
  for (int k : {0, 1, 2, 5})
    if (idx[k] < 0 || static_cast<std::size_t>(idx[k]) >= v.size()) return false;
  const Vertex &a = v[static_cast<std::size_t>(idx[0])], &b = v[static_cast<std::size_t>(idx[1])],
               &c = v[static_cast<std::size_t>(idx[2])], &d = v[static_cast<std::size_t>(idx[5])];
  return a.position.y == b.position.y && c.position.y == d.position.y && a.position.x == d.position.x &&
         b.position.x == c.position.x && a.uv.y == b.uv.y && c.uv.y == d.uv.y && a.uv.x == d.uv.x &&
         b.uv.x == c.uv.x && a.color == b.color && a.color == c.color && a.color == d.color;
}

}  // namespace

void SdlRenderDevice::copyRectangle(SDL_Texture* tex, const Texture& texture, std::span<const Vertex> v, const int* idx) {
  const Vertex &a = v[static_cast<std::size_t>(idx[0])], &b = v[static_cast<std::size_t>(idx[1])],
               &d = v[static_cast<std::size_t>(idx[5])];
  auto ox = static_cast<float>(screen_.x), oy = static_cast<float>(screen_.y + screen_.h);
  float x0 = std::min(a.position.x, b.position.x), x1 = std::max(a.position.x, b.position.x);
  float y0 = std::min(a.position.y, d.position.y), y1 = std::max(a.position.y, d.position.y);
  SDL_FRect dst{ox + x0, oy - y1, x1 - x0, y1 - y0};
  auto tw = static_cast<float>(texture.width()), th = static_cast<float>(texture.height());
  float u0 = std::min(a.uv.x, b.uv.x), u1 = std::max(a.uv.x, b.uv.x);
  float v0 = std::min(a.uv.y, d.uv.y), v1 = std::max(a.uv.y, d.uv.y);
  SDL_Rect src{static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround(v0 * th)),
               static_cast<int>(std::lround((u1 - u0) * tw)), static_cast<int>(std::lround((v1 - v0) * th))};
  // Mirrored when position and texture run in opposite directions.
  bool flipX = (b.position.x < a.position.x) != (b.uv.x < a.uv.x);
  bool flipY = (d.position.y < a.position.y) != (d.uv.y > a.uv.y);
  int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  SDL_SetTextureColorMod(tex, to8(a.color.r), to8(a.color.g), to8(a.color.b));
  SDL_SetTextureAlphaMod(tex, to8(a.color.a));
  // The software renderer copies unmirrored rectangles with a plain blit.
  if (flip == 0) SDL_RenderCopyF(renderer_, tex, &src, &dst);
  else SDL_RenderCopyExF(renderer_, tex, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
  SDL_SetTextureColorMod(tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex, 255);
}

void SdlRenderDevice::drawTriangles(SDL_Texture* tex, std::span<const Vertex> vertices, std::span<const int> indices) {
  buffer_.resize(vertices.size());
  auto ox = static_cast<float>(screen_.x), oy = static_cast<float>(screen_.y + screen_.h);
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const Vertex& v = vertices[i];
    buffer_[i] = SDL_Vertex{{ox + v.position.x, oy - v.position.y},
                            {to8(v.color.r), to8(v.color.g), to8(v.color.b), to8(v.color.a)},
                            {v.uv.x, v.uv.y}};
  }
  SDL_RenderGeometry(renderer_, tex, buffer_.data(), static_cast<int>(buffer_.size()),
                     indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
}

void SdlRenderDevice::drawMesh(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                               BlendMode blend) {
  if (vertices.empty()) return;
  SDL_Texture* tex = texture ? textureFor(*texture) : nullptr;
  if (texture && !tex) return;
  if (tex) SDL_SetTextureBlendMode(tex, sdlBlend(blend));
  else SDL_SetRenderDrawBlendMode(renderer_, sdlBlend(blend));
  if (!tex || indices.size() % 6 != 0) {
    drawTriangles(tex, vertices, indices);
    return;
  }
  // Rectangles are copied; runs of other triangles between them keep their order.
  std::vector<int>& rest = pendingIndices_;
  rest.clear();
  for (std::size_t k = 0; k < indices.size(); k += 6) {
    const int* quad = indices.data() + k;
    if (!isRectangle(vertices, quad)) {
      rest.insert(rest.end(), quad, quad + 6);
      continue;
    }
    if (!rest.empty()) {
      drawTriangles(tex, vertices, rest);
      rest.clear();
    }
    copyRectangle(tex, *texture, vertices, quad);
  }
  if (!rest.empty()) drawTriangles(tex, vertices, rest);
}

Result<SDL_Surface*> SdlRenderDevice::readPixels() {
  // The whole target, bars included: a screenshot shows what the player sees.
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return Error{std::string("cannot make a surface: ") + SDL_GetError()};
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) != 0) {
    SDL_FreeSurface(s);
    return Error{std::string("cannot read the screen: ") + SDL_GetError()};
  }
  return s;
}

}  // namespace engine
