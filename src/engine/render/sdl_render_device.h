#pragma once
// The SDL backends share this device: SDL's renderer draws the meshes, and only how the target
// is made differs. Quads that are axis-aligned rectangles are copied (textured) or filled
// (plain colour), everything else goes through SDL_RenderGeometry; the software renderer does
// rectangles many times faster than triangles, and the blends SDL does in its slowest loops
// (translucent fills, tinted or stretched textures) are done by the device itself, with the same
// result (software_blend.h). The game's screen is a rectangle of the target
// (the letterbox); vertices are turned from screen pixels (origin bottom left) into target
// pixels (origin top left) here. Internal to the render folder.
#include <SDL.h>

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/quad_rectangle.h"
#include "engine/render/render_device.h"
#include "engine/render/texture.h"

namespace engine {

// What the device did with the meshes since it opened (tests and benchmarks read it).
struct DrawCounts {
  long copies = 0;          // textured rectangles copied
  long fills = 0;           // plain rectangles filled
  long geometryCalls = 0;   // SDL_RenderGeometry calls (runs of other triangles)
};

class SdlRenderDevice : public RenderDevice, public TextureHolder {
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
  const DrawCounts& drawCounts() const { return counts_; }

  void textureDestroyed(const Texture& texture) override;
  SDL_Surface* copyPixelsOf(const Texture& texture) override;

 protected:
  SdlRenderDevice() = default;
  // After the renderer is made: learns its texture format and whether it draws in software.
  void rendererReady();
  // Lays the screen out in a target of `width` x `height` pixels: the letterbox of `shape`
  // (screen_), the Screen's size, and its placement in a window of `windowUnitsPerPixel`.
  void placeScreen(int width, int height, float shape, float windowUnitsPerPixel);
  // Gives the pixels it holds back to their textures, frees the uploaded textures and the
  // renderer (before the window or surface goes).
  void closeRenderer();
  // The surface a software renderer draws into, when the backend can name it.
  virtual SDL_Surface* softwareTarget() { return nullptr; }

  SDL_Renderer* renderer_ = nullptr;
  SDL_Rect screen_{0, 0, 0, 0};  // the game's screen inside the target, target pixels
  SDL_Rect clip_{0, 0, 0, 0};

 private:
  struct Upload {
    SDL_Texture* texture = nullptr;  // null when the upload failed (not retried every frame)
    bool holdsPixels = false;        // the texture gave its pixels over (software renderers)
    bool opaque = false;             // every texel opaque: copied without blending
    // Texture rectangles (x, y, w, h packed) known to be of one colour, or not.
    std::unordered_map<std::uint64_t, std::optional<SDL_Color>> plainRects;
    // The texels tinted by the colour last drawn with, premultiplied (software renderers).
    struct {
      SDL_Color tint{255, 255, 255, 255};
      std::vector<Uint32> texels;
    } tinted;
  };
  Upload* uploadFor(const Texture& t);
  SDL_Texture* upload(const Texture& t, bool takePixels, bool& opaque);
  // The colour of a texture rectangle that has one (software renderers, pixels held here).
  std::optional<SDL_Color> plainColour(Upload& up, const SDL_Rect& src);
  void copyRectangle(Upload& up, const Texture& texture, const QuadRectangle& q, const SDL_FRect& dst,
                     BlendMode blend);
  // Blends a tinted or scaled texture rectangle itself (software renderers); false: SDL must.
  bool blendItself(Upload& up, const SDL_Rect& src, const SDL_FRect& dst, SDL_Color tint, bool scaled);
  void fillRectangle(const SDL_FRect& dst, SDL_Color colour, BlendMode blend);
  void drawTriangles(SDL_Texture* tex, std::span<const Vertex> vertices, std::span<const int> indices, BlendMode blend);

  std::unordered_map<const Texture*, Upload> uploads_;
  std::vector<SDL_Vertex> buffer_;
  std::vector<int> pendingIndices_;
  std::uint32_t textureFormat_ = 0;  // the renderer's preferred (native) texture format
  SDL_PixelFormat* pixelFormat_ = nullptr;  // of textureFormat_
  bool software_ = false;
  DrawCounts counts_;
};

// How a window is drawn: chosen by the machine (accelerated when it has a GPU driver),
// or one of the two forced.
enum class WindowRenderer { ByMachine, Accelerated, Software };

struct RenderOptions;

// The window backend; a size of 0 x 0 fits the design to the desktop. `backend` is the table
// name the device reports ("sdl (software)").
Result<std::unique_ptr<RenderDevice>> createWindowDevice(const RenderOptions& options, WindowRenderer renderer,
                                                         const std::string& backend);
// The offscreen software backend.
Result<std::unique_ptr<RenderDevice>> createSoftwareDevice(int width, int height);
std::unique_ptr<RenderDevice> createNullDevice(int width, int height);

}  // namespace engine
