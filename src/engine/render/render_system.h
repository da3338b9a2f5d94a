#pragma once
// The render pass of the frame: every camera in depth order (clear to its background, then its
// renderers in draw order), then the screen overlays (canvases drawn over everything), then the
// image effects of the cameras. Skipped when the device draws no pixels (the null device).
// Owns the render device. Main thread.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/render_device.h"

namespace engine {

class Camera;
class Renderer;
class MeshBatch;

class RenderSystem {
 public:
  static RenderSystem& get();

  // Replaces the device (nullptr: none; the pass does nothing). Updates the Screen size; the
  // device hears of window size changes through Screen::windowResized().
  void setDevice(std::unique_ptr<RenderDevice> device);
  RenderDevice* device() const { return device_.get(); }

  // One whole frame: beginFrame, cameras, overlays, effects, pending screenshots, endFrame.
  void renderFrame();
  // Draws one camera's renderers into a batch (the pass uses it; tests call it directly).
  void renderCamera(const Camera& camera, MeshBatch& batch);
  // The renderers `camera` would draw, in draw order.
  std::vector<Renderer*> visibleRenderers(const Camera& camera) const;

  // Screen overlays run after every camera, lower `order` first (ties: the order added).
  using Overlay = std::function<void(MeshBatch&)>;
  int addOverlay(int order, Overlay overlay);
  void removeOverlay(int id);

  // Writes a PNG of the next frame drawn, just before it is shown; `done` gets the outcome.
  void requestScreenshot(const std::string& file, std::function<void(Status)> done);
  // Draws the current state once more and writes it at once (--screenshot at exit).
  Status screenshotNow(const std::string& file);

  // Headless runs that need pictures only for screenshots: a frame with no screenshot pending
  // still runs the whole pass (layout, meshes, glyphs, effects), so any picture shows exactly
  // what drawing every frame would show, but nothing is rasterised. Off by default.
  void setDrawOnlyForScreenshots(bool on) { drawOnlyForScreenshots_ = on; }

  // Used by Renderer and Camera while they are enabled.
  void addRenderer(Renderer* r);
  void removeRenderer(Renderer* r);
  const std::vector<Renderer*>& renderers() const { return renderers_; }
  void addCamera(Camera* c);
  void removeCamera(Camera* c);
  const std::vector<Camera*>& cameras() const { return cameras_; }

 private:
  RenderSystem() = default;
  void drawScene(RenderDevice& device);
  struct OverlayEntry {
    int id;
    int order;
    Overlay fn;
  };
  struct ScreenshotRequest {
    std::string file;
    std::function<void(Status)> done;
  };
  std::unique_ptr<RenderDevice> device_;
  std::vector<Renderer*> renderers_;
  std::vector<Camera*> cameras_;
  std::vector<OverlayEntry> overlays_;
  std::vector<ScreenshotRequest> screenshots_;
  std::uint64_t serial_ = 0;
  int nextOverlayId_ = 1;
  bool drawOnlyForScreenshots_ = false;
};

}  // namespace engine
