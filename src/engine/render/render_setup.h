#pragma once
// Start-up of the render layer, called by the player and by tests.
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/result.h"
#include "engine/render/render_device.h"

namespace engine {

struct RenderOptions {
  // The backend, a name of rendererBackendNames():
  //   sdl              an SDL window: accelerated when the machine has a GPU driver, otherwise
  //                    the software renderer on the window's own surface (no OpenGL loaded)
  //   sdl-accelerated  an SDL window with SDL's accelerated renderer (software if none opens)
  //   sdl-software     an SDL window drawn by the software renderer
  //   software         an offscreen surface drawn by the software renderer (headless, screenshots)
  //   null             draws nothing (unit tests, fastest headless runs)
  std::string backend = "sdl";
  // The target size in pixels (--size WxH). 0 x 0: the window is the 640 x 1136 design scaled
  // to fit the desktop; offscreen and null are 640 x 1136. A window larger than the desktop is
  // scaled down to fit it, keeping its shape.
  int width = 0, height = 0;
  std::string title = "Escape";
  bool vsync = true;
  // Rasterise only the frames a screenshot shows (RenderSystem::setDrawOnlyForScreenshots):
  // headless runs, whose frames nobody sees.
  bool drawOnlyForScreenshots = false;
  // The window's icon, an SVG file rasterised like the game's pictures; "" for none. A file that
  // does not load is a warning: the window opens without it.
  std::string icon;
};

// The design resolution the window is fitted to.
constexpr int kDesignWidth = 640;
constexpr int kDesignHeight = 1136;

// Parses "WxH" (both 1..16384); the error says what was expected.
Result<std::pair<int, int>> parseScreenSize(const std::string& text);

// The backends' names, in table order.
std::vector<std::string> rendererBackendNames();

// Creates the device of the named backend (opens the window for sdl), hands it to the
// RenderSystem and installs the RenderSystem's pass into FramePhase::Render. What the game sees
// (Screen) is the largest rectangle of the shape Screen::shapeFor gives the target, centred,
// with black bars around it; the window is resizable and keeps that shape. An unknown name is an
// error listing the known ones. Installing again replaces the device and keeps one hook.
Status installRenderer(const RenderOptions& options);
// Removes the hook and closes the device (and the window); nothing when not installed.
void uninstallRenderer();

// Switches the window between fullscreen (the desktop's size) and its own size; the error says
// why when the renderer has no window.
Status toggleFullscreen();

// --screenshot FILE at exit: draws the current state once more and writes it as PNG.
Status saveScreenshotAtExit(const std::string& file);

}  // namespace engine
