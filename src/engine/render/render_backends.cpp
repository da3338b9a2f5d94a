// The three backends: a resizable SDL window (the game's screen keeps the aspect ratio it
// started with and is fitted inside the drawable area with black bars), an offscreen software
// surface, and the null device.
#include <cmath>

#include "engine/platform/screen.h"
#include "engine/platform/log.h"
#include "engine/render/render_setup.h"
#include "engine/render/sdl_render_device.h"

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
  void handleResize() override { updateLayout(); }

  Status open(int width, int height, const std::string& title, bool vsync) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Error{std::string("cannot start SDL video: ") + SDL_GetError()};
    if (width <= 0 || height <= 0) fitDesignToDesktop(width, height);
    aspect_ = static_cast<float>(width) / static_cast<float>(height);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) return Error{std::string("cannot open the window: ") + SDL_GetError()};
    Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    renderer_ = SDL_CreateRenderer(window_, -1, flags);
    if (!renderer_) {
      log::info(std::string("Render: no hardware renderer (") + SDL_GetError() + "); using the software renderer");
      renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) return Error{std::string("cannot create a renderer: ") + SDL_GetError()};
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
      snprintf(name_, sizeof name_, "sdl (%s)", info.name);
      log::info(std::string("Render: window renderer ") + info.name);
    }
    updateLayout();
    return Status::success();
  }

 protected:
  void updateLayout() override {
    int ow = 0, oh = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    SDL_GetWindowSize(window_, &ww, &wh);
    if (ow <= 0 || oh <= 0) return;
    // The largest rectangle of the starting aspect inside the drawable area, centred.
    int w = ow, h = static_cast<int>(std::lround(static_cast<float>(ow) / aspect_));
    if (h > oh) h = oh, w = static_cast<int>(std::lround(static_cast<float>(oh) * aspect_));
    screen_ = {(ow - w) / 2, (oh - h) / 2, w, h};
    float unitsPerPixel = ww > 0 ? static_cast<float>(ww) / static_cast<float>(ow) : 1.0f;
    Screen::setSize(w, h);
    Screen::setWindowPlacement({static_cast<float>(screen_.x) * unitsPerPixel, static_cast<float>(screen_.y) * unitsPerPixel,
                                static_cast<float>(w) * unitsPerPixel, static_cast<float>(h) * unitsPerPixel},
                               unitsPerPixel);
  }

 private:
  // The design size, scaled down to 90% of the desktop's usable height when it does not fit.
  static void fitDesignToDesktop(int& width, int& height) {
    width = kDesignWidth;
    height = kDesignHeight;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return;
    float scale = std::min(1.0f, std::min(0.9f * static_cast<float>(usable.h) / static_cast<float>(height),
                                          0.9f * static_cast<float>(usable.w) / static_cast<float>(width)));
    width = static_cast<int>(std::lround(static_cast<float>(width) * scale));
    height = static_cast<int>(std::lround(static_cast<float>(height) * scale));
  }

  SDL_Window* window_ = nullptr;
  float aspect_ = 1;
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
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) return Error{std::string("cannot make the offscreen surface: ") + SDL_GetError()};
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) return Error{std::string("cannot create the software renderer: ") + SDL_GetError()};
    screen_ = {0, 0, width, height};
    return Status::success();
  }

 private:
  SDL_Surface* surface_ = nullptr;
};

class NullDevice : public RenderDevice {
 public:
  NullDevice(int w, int h) : w_(w), h_(h) {}
  const char* name() const override { return "null"; }
  bool drawsPixels() const override { return false; }
  int width() const override { return w_; }
  int height() const override { return h_; }
  void beginFrame() override { (void)Texture::takeReleasedIds(); }
  void setClipRect(Rect) override {}
  void clear(Color) override {}
  void drawMesh(const Texture*, std::span<const Vertex>, std::span<const int>, BlendMode) override {}
  void endFrame() override {}
  Result<SDL_Surface*> readPixels() override { return Error{"the null renderer draws nothing"}; }

 private:
  int w_, h_;
};

}  // namespace

Result<std::unique_ptr<RenderDevice>> createWindowDevice(int width, int height, const std::string& title, bool vsync) {
  auto d = std::make_unique<WindowDevice>();
  if (auto st = d->open(width, height, title, vsync); !st) return Error{st.error()};
  return std::unique_ptr<RenderDevice>(std::move(d));
}

Result<std::unique_ptr<RenderDevice>> createSoftwareDevice(int width, int height) {
  auto d = std::make_unique<SoftwareDevice>();
  if (auto st = d->open(width, height); !st) return Error{st.error()};
  return std::unique_ptr<RenderDevice>(std::move(d));
}

std::unique_ptr<RenderDevice> createNullDevice(int width, int height) { return std::make_unique<NullDevice>(width, height); }

}  // namespace engine
