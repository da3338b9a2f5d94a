#include "engine/render/sdl_render_device.h"

#include <algorithm>
#include <cmath>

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
  updateLayout();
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

void SdlRenderDevice::drawMesh(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                               BlendMode blend) {
  if (vertices.empty()) return;
  SDL_Texture* tex = texture ? textureFor(*texture) : nullptr;
  if (texture && !tex) return;
  if (tex) SDL_SetTextureBlendMode(tex, sdlBlend(blend));
  else SDL_SetRenderDrawBlendMode(renderer_, sdlBlend(blend));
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

Result<SDL_Surface*> SdlRenderDevice::readPixels() {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, screen_.w, screen_.h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return Error{std::string("cannot make a surface: ") + SDL_GetError()};
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (SDL_RenderReadPixels(renderer_, &screen_, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) != 0) {
    SDL_FreeSurface(s);
    return Error{std::string("cannot read the screen: ") + SDL_GetError()};
  }
  return s;
}

}  // namespace engine
