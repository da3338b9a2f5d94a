// The backends: a resizable SDL window (accelerated or software), an offscreen software
// surface, and the null device. The game's screen has a shape the design adapts to (Screen::shapeFor); in a target of
// another shape it is centred with black bars. A window keeps the shape it started with and is
// laid out again whenever its size changes.
#include <cmath>

#include "engine/platform/screen.h"
#include "engine/platform/log.h"
#include "engine/render/render_hardware.h"
#include "engine/render/render_setup.h"
#include "engine/render/sdl_render_device.h"
#include "engine/render/svg_cache.h"

namespace engine {

namespace {

class WindowDevice : public SdlRenderDevice {
 public:
  ~WindowDevice() override {
    closeRenderer();
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  const char* name() const override { return name_; }
  void endFrame() override { SDL_RenderPresent(renderer_); }
  void handleResize() override { layOut(); }

  Status setFullscreen(bool on) override {
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
      return Error{std::string("cannot switch fullscreen: ") + SDL_GetError()};
    // The size-change event follows; laying out now keeps this frame's taps right meanwhile.
    layOut();
    return Status::success();
  }
  bool fullscreen() const override { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

  Status open(const RenderOptions& o, WindowRenderer choice, const std::string& backend) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Error{std::string("cannot start SDL video: ") + SDL_GetError()};
    int width = o.width, height = o.height;
    bool asked = width > 0 && height > 0;
    if (!asked) width = kDesignWidth, height = kDesignHeight;
    shape_ = Screen::shapeFor(width, height);
    // The design size takes at most 90% of the desktop; a size asked for is only kept on it.
    fitToDesktop(width, height, asked ? 1.0f : 0.9f);
    window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) return Error{std::string("cannot open the window: ") + SDL_GetError()};
    if (!o.icon.empty()) setIcon(o.icon);
    if (choice == WindowRenderer::ByMachine)
      choice = hasGpuDriver() ? WindowRenderer::Accelerated : WindowRenderer::Software;
    if (choice == WindowRenderer::Accelerated) {
      renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | (o.vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
      if (!renderer_)
        log::info(std::string("Render: no accelerated renderer (") + SDL_GetError() + "); using the software renderer");
    }
    if (!renderer_) {
      // The software renderer draws into the window's surface; without this SDL would show
      // that surface through an OpenGL texture, loading a GL driver the software path avoids.
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
      renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) return Error{std::string("cannot create a renderer: ") + SDL_GetError()};
    rendererReady();
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
      snprintf(name_, sizeof name_, "%s (%s)", backend.c_str(), info.name);
      log::info(std::string("Render: window renderer ") + info.name);
    }
    layOut();
    return Status::success();
  }

 protected:
  // The software renderer draws into the window's own surface (made again on a resize).
  SDL_Surface* softwareTarget() override { return SDL_GetWindowSurface(window_); }

 private:
  void setIcon(const std::string& file) {
    auto icon = loadSvgSurface(file);
    if (!icon) {
      log::warning("Render: the window has no icon: " + icon.error());
      return;
    }
    SDL_SetWindowIcon(window_, icon.value());
    SDL_FreeSurface(icon.value());
  }

  // The screen in the drawable area as it is now, and the mapping of window points onto it.
  void layOut() {
    int ow = 0, oh = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    SDL_GetWindowSize(window_, &ww, &wh);
    if (ow <= 0 || oh <= 0) return;
    float unitsPerPixel = ww > 0 ? static_cast<float>(ww) / static_cast<float>(ow) : 1.0f;
    placeScreen(ow, oh, shape_, unitsPerPixel);
  }

  // Scales the size down, keeping its shape, to fit `share` of the desktop's usable area.
  static void fitToDesktop(int& width, int& height, float share) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return;
    float scale = std::min(1.0f, std::min(share * static_cast<float>(usable.h) / static_cast<float>(height),
                                          share * static_cast<float>(usable.w) / static_cast<float>(width)));
    if (scale == 1.0f) return;
    width = static_cast<int>(std::lround(static_cast<float>(width) * scale));
    height = static_cast<int>(std::lround(static_cast<float>(height) * scale));
    log::info("Render: the window is scaled to " + std::to_string(width) + "x" + std::to_string(height) +
              " to fit the desktop");
  }

  SDL_Window* window_ = nullptr;
  float shape_ = Screen::kWidestShape;
  char name_[64] = "sdl";
};

class SoftwareDevice : public SdlRenderDevice {
 public:
  ~SoftwareDevice() override {
    closeRenderer();
    if (surface_) SDL_FreeSurface(surface_);
  }
  const char* name() const override { return "software"; }
  // Nothing to show; the drawing is finished so that the surface holds the frame.
  void endFrame() override { SDL_RenderFlush(renderer_); }

  Status open(int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, Texture::kPixelFormat);
    if (!surface_) return Error{std::string("cannot make the offscreen surface: ") + SDL_GetError()};
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) return Error{std::string("cannot create the software renderer: ") + SDL_GetError()};
    rendererReady();
    // The surface stands for the window: points on it map onto the screen as a window's do.
    placeScreen(width, height, Screen::shapeFor(width, height), 1);
    return Status::success();
  }

 protected:
  SDL_Surface* softwareTarget() override { return surface_; }

 private:
  SDL_Surface* surface_ = nullptr;
};

// Draws nothing, but its screen has the shape a drawing device of that size would give it, so
// the game plays the same with every backend.
class NullDevice : public RenderDevice {
 public:
  NullDevice(int w, int h) {
    Rect area = Screen::letterbox(w, h, Screen::shapeFor(w, h));
    w_ = static_cast<int>(area.width);
    h_ = static_cast<int>(area.height);
    Screen::setWindowPlacement(area, 1);
  }
  const char* name() const override { return "null"; }
  bool drawsPixels() const override { return false; }
  int width() const override { return w_; }
  int height() const override { return h_; }
  void beginFrame() override {}
  void setClipRect(Rect) override {}
  void clear(Color) override {}
  void drawMesh(const Texture*, std::span<const Vertex>, std::span<const int>, BlendMode) override {}
  void endFrame() override {}
  Result<SDL_Surface*> readPixels() override { return Error{"the null renderer draws nothing"}; }

 private:
  int w_, h_;
};

}  // namespace

Result<std::unique_ptr<RenderDevice>> createWindowDevice(const RenderOptions& options, WindowRenderer renderer,
                                                         const std::string& backend) {
  auto d = std::make_unique<WindowDevice>();
  if (auto st = d->open(options, renderer, backend); !st) return Error{st.error()};
  return std::unique_ptr<RenderDevice>(std::move(d));
}

Result<std::unique_ptr<RenderDevice>> createSoftwareDevice(int width, int height) {
  auto d = std::make_unique<SoftwareDevice>();
  if (auto st = d->open(width, height); !st) return Error{st.error()};
  return std::unique_ptr<RenderDevice>(std::move(d));
}

std::unique_ptr<RenderDevice> createNullDevice(int width, int height) { return std::make_unique<NullDevice>(width, height); }

}  // namespace engine
