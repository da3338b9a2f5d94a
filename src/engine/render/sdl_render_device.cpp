#include "engine/render/sdl_render_device.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/platform/screen.h"
#include "engine/render/quad_rectangle.h"
#include "engine/render/software_blend.h"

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

void SdlRenderDevice::rendererReady() {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) != 0) return;
  textureFormat_ = info.num_texture_formats > 0 ? info.texture_formats[0] : Texture::kPixelFormat;
  pixelFormat_ = SDL_AllocFormat(textureFormat_);
  software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void SdlRenderDevice::closeRenderer() {
  for (auto& [texture, up] : uploads_) {
    if (up.holdsPixels) texture->takePixelsBack(up.texture ? copyPixelsOf(*texture) : nullptr);
    texture->detach(this);
    if (up.texture) SDL_DestroyTexture(up.texture);
  }
  uploads_.clear();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
  if (pixelFormat_) SDL_FreeFormat(pixelFormat_);
  pixelFormat_ = nullptr;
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

SdlRenderDevice::Upload* SdlRenderDevice::uploadFor(const Texture& t) {
  auto it = uploads_.find(&t);
  if (it != uploads_.end()) return &it->second;
  // A software renderer's texture lives in memory and can be read back: it becomes the only
  // copy of the pixels. A GPU's copy cannot be read cheaply, so the texture keeps its own.
  bool takePixels = software_ && t.pixels();
  Upload up;
  up.texture = upload(t, takePixels, up.opaque);
  t.attach(this);
  if (up.texture && takePixels) up.holdsPixels = t.givePixels(this);
  return &(uploads_[&t] = std::move(up));
}

namespace {
bool allOpaque(const SDL_Surface* s) {
  Uint32 amask = s->format->Amask;
  if (amask == 0) return true;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] & amask) != amask) return false;
  }
  return true;
}
}  // namespace

SDL_Texture* SdlRenderDevice::upload(const Texture& t, bool takePixels, bool& opaque) {
  SDL_Surface* owned = t.pixels() ? nullptr : t.copyPixels();
  const SDL_Surface* pixels = t.pixels() ? t.pixels() : owned;
  if (!pixels) return nullptr;
  // Drawn in the renderer's own format, SDL blends with its fast blitters.
  SDL_Surface* converted = nullptr;
  if (pixels->format->format != textureFormat_) {
    converted = SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(pixels), textureFormat_, 0);
    if (!converted) {
      if (owned) SDL_FreeSurface(owned);
      return nullptr;
    }
    pixels = converted;
  }
  opaque = pixels->format->BytesPerPixel == 4 && allOpaque(pixels);
  int access = takePixels ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
  SDL_Texture* tex = SDL_CreateTexture(renderer_, textureFormat_, access, pixels->w, pixels->h);
  if (tex && SDL_UpdateTexture(tex, nullptr, pixels->pixels, pixels->pitch) != 0) {
    SDL_DestroyTexture(tex);
    tex = nullptr;
  }
  if (tex) {
    // The software renderer samples the nearest texel, in triangles as in rectangles; linear
    // scaling there would copy every scaled image through temporary surfaces.
    SDL_SetTextureScaleMode(tex, software_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  }
  if (converted) SDL_FreeSurface(converted);
  if (owned) SDL_FreeSurface(owned);
  return tex;
}

void SdlRenderDevice::textureDestroyed(const Texture& t) {
  auto it = uploads_.find(&t);
  if (it == uploads_.end()) return;
  if (it->second.texture) SDL_DestroyTexture(it->second.texture);
  uploads_.erase(it);
}

// Only textures whose pixels the device took are read: streaming textures of the software
// renderer, whose lock hands out the texture's own memory.
SDL_Surface* SdlRenderDevice::copyPixelsOf(const Texture& t) {
  auto it = uploads_.find(&t);
  if (it == uploads_.end() || !it->second.texture) return nullptr;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, t.width(), t.height(), 32, Texture::kPixelFormat);
  void* pixels = nullptr;
  int pitch = 0;
  if (!out || SDL_LockTexture(it->second.texture, nullptr, &pixels, &pitch) != 0) {
    if (out) SDL_FreeSurface(out);
    return nullptr;
  }
  SDL_ConvertPixels(t.width(), t.height(), textureFormat_, pixels, pitch, Texture::kPixelFormat, out->pixels, out->pitch);
  SDL_UnlockTexture(it->second.texture);
  return out;
}

void SdlRenderDevice::beginFrame() {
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

void SdlRenderDevice::drawTriangles(SDL_Texture* tex, std::span<const Vertex> vertices, std::span<const int> indices,
                                    BlendMode blend) {
  buffer_.resize(vertices.size());
  auto ox = static_cast<float>(screen_.x), oy = static_cast<float>(screen_.y + screen_.h);
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const Vertex& v = vertices[i];
    buffer_[i] = SDL_Vertex{{ox + v.position.x, oy - v.position.y},
                            {to8(v.color.r), to8(v.color.g), to8(v.color.b), to8(v.color.a)},
                            {v.uv.x, v.uv.y}};
  }
  ++counts_.geometryCalls;
  SDL_SetRenderDrawBlendMode(renderer_, sdlBlend(blend));
  SDL_RenderGeometry(renderer_, tex, buffer_.data(), static_cast<int>(buffer_.size()),
                     indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
}

namespace {

// Where a rectangle lands in the target. The software renderer puts triangle corners on whole
// pixels by dropping the fraction, so rectangles do the same there and cover the same pixels
// either way; a GPU places both exactly.
SDL_FRect targetRect(const QuadRectangle& q, const SDL_Rect& screen, bool wholePixels) {
  auto ox = static_cast<float>(screen.x), oy = static_cast<float>(screen.y + screen.h);
  float left = ox + q.left, right = ox + q.right, top = oy - q.top, bottom = oy - q.bottom;
  if (wholePixels) left = std::floor(left), right = std::floor(right), top = std::floor(top), bottom = std::floor(bottom);
  return {left, top, right - left, bottom - top};
}

// The texels a rectangle shows.
SDL_Rect sourceRect(const Texture& texture, const QuadRectangle& q) {
  auto tw = static_cast<float>(texture.width()), th = static_cast<float>(texture.height());
  float u0 = std::min(q.uLeft, q.uRight), u1 = std::max(q.uLeft, q.uRight);
  float v0 = std::min(q.vTop, q.vBottom), v1 = std::max(q.vTop, q.vBottom);
  int x0 = static_cast<int>(std::lround(u0 * tw)), x1 = static_cast<int>(std::lround(u1 * tw));
  int y0 = static_cast<int>(std::lround(v0 * th)), y1 = static_cast<int>(std::lround(v1 * th));
  return {x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
}

// Mirrored when texture and position run opposite ways.
int flip(const QuadRectangle& q) {
  return (q.uLeft > q.uRight ? SDL_FLIP_HORIZONTAL : 0) | (q.vTop > q.vBottom ? SDL_FLIP_VERTICAL : 0);
}

Uint8 modulate(Uint8 a, Uint8 b) { return static_cast<Uint8>((a * b + 127) / 255); }

}  // namespace

// An opaque colour blended is the colour itself: SDL's plain fill is many times faster. A
// translucent one (a dimmer) is blended here, straight into the software target, once SDL has
// drawn what it has queued.
void SdlRenderDevice::fillRectangle(const SDL_FRect& dst, SDL_Color c, BlendMode blend) {
  bool opaque = c.a == 255 && blend == BlendMode::Alpha;
  if (!opaque && blend == BlendMode::Alpha && software_) {
    if (SDL_Surface* target = softwareTarget()) {
      // The rectangle as SDL rounds it, at least one pixel, inside the clip.
      SDL_Rect area{static_cast<int>(dst.x), static_cast<int>(dst.y), std::max(1, static_cast<int>(dst.w)),
                    std::max(1, static_cast<int>(dst.h))};
      SDL_Rect clipped;
      if (!SDL_IntersectRect(&area, &clip_, &clipped)) return;
      SDL_RenderFlush(renderer_);
      if (blendFill(target, clipped, c)) return;
    }
  }
  SDL_SetRenderDrawBlendMode(renderer_, opaque ? SDL_BLENDMODE_NONE : sdlBlend(blend));
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderFillRectF(renderer_, &dst);
}

std::optional<SDL_Color> SdlRenderDevice::plainColour(Upload& up, const SDL_Rect& src) {
  std::uint64_t key = (static_cast<std::uint64_t>(src.x & 0xffff) << 48) | (static_cast<std::uint64_t>(src.y & 0xffff) << 32) |
                      (static_cast<std::uint64_t>(src.w & 0xffff) << 16) | static_cast<std::uint64_t>(src.h & 0xffff);
  auto known = up.plainRects.find(key);
  if (known != up.plainRects.end()) return known->second;
  std::optional<SDL_Color> colour;
  void* pixels = nullptr;
  int pitch = 0;
  if (pixelFormat_ && pixelFormat_->BytesPerPixel == 4 && SDL_LockTexture(up.texture, &src, &pixels, &pitch) == 0) {
    Uint32 first = *static_cast<const Uint32*>(pixels);
    bool plain = true;
    for (int y = 0; y < src.h && plain; ++y) {
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels) + y * pitch);
      for (int x = 0; x < src.w && plain; ++x) plain = row[x] == first;
    }
    SDL_UnlockTexture(up.texture);
    if (plain) {
      SDL_Color c;
      SDL_GetRGBA(first, pixelFormat_, &c.r, &c.g, &c.b, &c.a);
      colour = c;
    }
  }
  up.plainRects[key] = colour;
  return colour;
}

// SDL blends tinted or scaled textures through its slowest loops, dividing every channel of
// every texel each frame. In software the device blends them itself, with the same result: from
// the texture's own texels when untinted, else from tinted, premultiplied texels it keeps
// (small textures only: a label's text).
bool SdlRenderDevice::blendItself(Upload& up, const SDL_Rect& src, const SDL_FRect& dst, SDL_Color tint, bool scaled) {
  constexpr int kMostTintedTexels = 128 * 1024;
  SDL_Surface* target = software_ && up.holdsPixels ? softwareTarget() : nullptr;
  if (!target || textureFormat_ != SDL_PIXELFORMAT_ARGB8888) return false;
  const SDL_Rect to{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w), static_cast<int>(dst.h)};
  SDL_Rect visible;
  // SDL clips a scaled copy its own way; one that the clip cuts is left to it.
  if (scaled && (!SDL_IntersectRect(&to, &clip_, &visible) || !SDL_RectEquals(&visible, &to))) return false;
  const bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255;
  int w = 0, h = 0;
  SDL_QueryTexture(up.texture, nullptr, nullptr, &w, &h);
  if (tinted && w * h > kMostTintedTexels) return false;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(up.texture, nullptr, &pixels, &pitch) != 0) return false;
  auto& cached = up.tinted;
  if (tinted && (cached.texels.empty() || std::memcmp(&cached.tint, &tint, sizeof tint) != 0)) {
    cached.texels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y)
      premultiplyTinted(reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels) + y * pitch),
                        static_cast<std::size_t>(w), tint, cached.texels.data() + static_cast<std::ptrdiff_t>(y) * w);
    cached.tint = tint;
  }
  const Uint32* texels = tinted ? cached.texels.data() : static_cast<const Uint32*>(pixels);
  const int texelPitch = tinted ? w : pitch / 4;
  const Uint32* from = texels + static_cast<std::ptrdiff_t>(src.y) * texelPitch + src.x;
  SDL_RenderFlush(renderer_);
  bool drawn = scaled ? blendScaled(target, to, from, src.w, src.h, texelPitch, tinted)
                      : tinted && blendPremultiplied(target, {to.x, to.y}, clip_, from, src.w, src.h, texelPitch);
  SDL_UnlockTexture(up.texture);
  return drawn;
}

// Copies a textured rectangle, mirrored when texture and position run opposite ways. In
// software, a stretched rectangle of one colour (a dimmer, the middle of a sliced panel) is
// filled, and an opaque texture copied without blending: the result is the same, the cost a
// fraction of the scaling blitter's.
void SdlRenderDevice::copyRectangle(Upload& up, const Texture& texture, const QuadRectangle& q, const SDL_FRect& dst,
                                    BlendMode blend) {
  SDL_Texture* tex = up.texture;
  SDL_Rect src = sourceRect(texture, q);
  Uint8 r = to8(q.color.r), g = to8(q.color.g), b = to8(q.color.b), a = to8(q.color.a);
  bool scaled = src.w != static_cast<int>(dst.w) || src.h != static_cast<int>(dst.h);
  if (scaled && up.holdsPixels) {
    if (auto c = plainColour(up, src)) {
      fillRectangle(dst, {modulate(c->r, r), modulate(c->g, g), modulate(c->b, b), modulate(c->a, a)}, blend);
      return;
    }
  }
  bool noBlending = software_ && up.opaque && a == 255 && blend == BlendMode::Alpha;
  // Untinted, unscaled copies take SDL's fast blitter, opaque ones a plain copy.
  bool tinted = r != 255 || g != 255 || b != 255 || a != 255;
  if ((scaled || tinted) && !noBlending && flip(q) == 0 && blend == BlendMode::Alpha &&
      blendItself(up, src, dst, {r, g, b, a}, scaled))
    return;
  SDL_SetTextureBlendMode(tex, noBlending ? SDL_BLENDMODE_NONE : sdlBlend(blend));
  int flipped = flip(q);
  SDL_SetTextureColorMod(tex, r, g, b);
  SDL_SetTextureAlphaMod(tex, a);
  // The software renderer copies unmirrored rectangles with a plain blit.
  if (flipped == 0) SDL_RenderCopyF(renderer_, tex, &src, &dst);
  else SDL_RenderCopyExF(renderer_, tex, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flipped));
  // Triangles drawn later are modulated by their vertex colours only, blended as asked.
  SDL_SetTextureColorMod(tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex, 255);
  SDL_SetTextureBlendMode(tex, sdlBlend(blend));
}

void SdlRenderDevice::drawMesh(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                               BlendMode blend) {
  if (vertices.empty()) return;
  Upload* up = texture ? uploadFor(*texture) : nullptr;
  SDL_Texture* tex = up ? up->texture : nullptr;
  if (texture && !tex) return;
  if (tex) SDL_SetTextureBlendMode(tex, sdlBlend(blend));
  if (indices.size() % 6 != 0) {
    drawTriangles(tex, vertices, indices, blend);
    return;
  }
  // Rectangles are copied or filled; runs of other triangles between them keep their order.
  std::vector<int>& rest = pendingIndices_;
  rest.clear();
  for (std::size_t k = 0; k < indices.size(); k += 6) {
    const int* quad = indices.data() + k;
    auto rect = quadRectangle(vertices, quad);
    if (!rect) {
      rest.insert(rest.end(), quad, quad + 6);
      continue;
    }
    if (!rest.empty()) {
      drawTriangles(tex, vertices, rest, blend);
      rest.clear();
    }
    SDL_FRect dst = targetRect(*rect, screen_, software_);
    if (dst.w <= 0 || dst.h <= 0) continue;  // covers no pixel centre, as its triangles would not
    if (rect->color.a <= 0 && blend != BlendMode::None) continue;  // invisible
    if (tex) {
      copyRectangle(*up, *texture, *rect, dst, blend);
      ++counts_.copies;
    } else {
      fillRectangle(dst, {to8(rect->color.r), to8(rect->color.g), to8(rect->color.b), to8(rect->color.a)}, blend);
      ++counts_.fills;
    }
  }
  if (!rest.empty()) drawTriangles(tex, vertices, rest, blend);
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
