#pragma once
// The two SDL backends share this device: SDL's renderer draws the meshes
// (SDL_RenderGeometry), and only how the target is made differs. The game's screen is a
// rectangle of the target (the letterbox); vertices are turned from screen pixels (origin
// bottom left) into target pixels (origin top left) here. Internal to the render folder.
#include <SDL.h>

#include <unordered_map>
#include <vector>

#include "engine/render/render_device.h"
#include "engine/render/texture.h"

namespace engine {

class SdlRenderDevice : public RenderDevice {
 public:
  ~SdlRenderDevice() override;
  bool drawsPixels() const override { return true; }
  int width() const override { return screen_.w; }
  int height() const override { return screen_.h; }
  void beginFrame() override;
  void setClipRect(Rect area) override;
  void clear(Color color) override;
  void drawMesh(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                BlendMode blend) override;
  Result<SDL_Surface*> readPixels() override;
  SDL_Renderer* sdlRenderer() const { return renderer_; }

 protected:
  SdlRenderDevice() = default;
  // Lays the screen out in a target of `width` x `height` pixels: the letterbox of `shape`
  // (screen_), the Screen's size, and its placement in a window of `windowUnitsPerPixel`.
  void placeScreen(int width, int height, float shape, float windowUnitsPerPixel);
  SDL_Texture* textureFor(const Texture& t);
  // Frees the uploaded textures and the renderer (before the window or surface goes).
  void closeRenderer();

  SDL_Renderer* renderer_ = nullptr;
  SDL_Rect screen_{0, 0, 0, 0};  // the game's screen inside the target, target pixels
  SDL_Rect clip_{0, 0, 0, 0};

 private:
  void drawTriangles(SDL_Texture* tex, std::span<const Vertex> vertices, std::span<const int> indices);
  void copyRectangle(SDL_Texture* tex, const Texture& texture, std::span<const Vertex> vertices, const int* quad);
  std::unordered_map<std::uint64_t, SDL_Texture*> textures_;
  std::vector<SDL_Vertex> buffer_;
  std::vector<int> pendingIndices_;
};

// The window backend; `width` x `height` 0 fits the design to the desktop.
Result<std::unique_ptr<RenderDevice>> createWindowDevice(int width, int height, const std::string& title, bool vsync);
// The offscreen software backend.
Result<std::unique_ptr<RenderDevice>> createSoftwareDevice(int width, int height);
std::unique_ptr<RenderDevice> createNullDevice(int width, int height);

}  // namespace engine
