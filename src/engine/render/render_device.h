#pragma once
// The render device: the one interface every backend implements. It draws textured triangle
// meshes, in the order they are submitted, onto the screen. Sprites, text, UI graphics and image
// effects all go through drawMesh. Backends (render_setup.h): the SDL window, a software
// renderer on an offscreen surface, and a null device that draws nothing. Main thread.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/platform/math.h"
#include "engine/platform/result.h"

struct SDL_Surface;

namespace engine {

class Texture;

// One vertex: screen pixels (origin bottom left, as Camera::worldToScreenPoint gives them), a
// colour multiplied with the texture, and texture coordinates (0..1, origin top left).
struct Vertex {
  Vec2 position;
  Color color;
  Vec2 uv;
};

// Every quad (sprites, text, UI graphics) lists its corners bottom-left, bottom-right,
// top-right, top-left and splits along the bottom-left to top-right diagonal, the triangles
// of kQuadIndices. Devices copy quads that are axis-aligned rectangles in place of drawing
// their triangles.
inline constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

enum class BlendMode { Alpha, Additive, None };

class RenderDevice {
 public:
  virtual ~RenderDevice() = default;
  virtual const char* name() const = 0;
  // False for the null device: the render pass is skipped altogether.
  virtual bool drawsPixels() const = 0;

  // The screen size in pixels (what Screen reports).
  virtual int width() const = 0;
  virtual int height() const = 0;

  // Starts a frame: the whole target is cleared to black (letterbox bars included).
  virtual void beginFrame() = 0;
  // Limits drawing to a rectangle of the screen (pixels, origin bottom left); the full screen
  // when `area` is empty (width or height 0).
  virtual void setClipRect(Rect area) = 0;
  // Fills the current clip rectangle with a colour (a camera's background).
  virtual void clear(Color color) = 0;
  // Draws triangles; `texture` may be null for plain colour. Indices refer to `vertices`; an
  // empty index list draws the vertices as consecutive triangles.
  virtual void drawMesh(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                        BlendMode blend = BlendMode::Alpha) = 0;
  // Shows the frame (window) or keeps it for reading (offscreen).
  virtual void endFrame() = 0;

  // The pixels of the last frame drawn, the whole target with its bars, as an RGBA32 surface
  // the caller frees (SDL_FreeSurface).
  virtual Result<SDL_Surface*> readPixels() = 0;
  // The window's size changed (window device); lays the screen and the letterbox out again.
  // Reached through Screen::windowResized() from the platform's window events.
  virtual void handleResize() {}
  // The window device fills the desktop with its window, or gives it back its size; the screen
  // keeps its shape between bars. An error for devices without a window.
  virtual Status setFullscreen(bool on) {
    (void)on;
    return Error{std::string("the ") + name() + " renderer has no window"};
  }
  virtual bool fullscreen() const { return false; }
};

// Writes the last frame as a PNG file (the screenshot command and --screenshot).
Status writeScreenshot(RenderDevice& device, const std::string& file);

}  // namespace engine
