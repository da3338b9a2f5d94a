#include "engine/render/render_system.h"

#include <algorithm>

#include "engine/platform/screen.h"
#include "engine/object/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/image_effect.h"
#include "engine/render/mesh_batch.h"
#include "engine/render/renderer.h"

namespace engine {

namespace {
// The comparisons include equality, so rectangles that merely touch count as overlapping and are
// kept.
bool overlaps(const Rect& a, const Rect& b) {
  return a.x <= b.xMax() && b.x <= a.xMax() && a.y <= b.yMax() && b.y <= a.yMax();
}
// The range is tested first because shifting by a negative amount, or by 32 or more, is undefined.
bool inMask(int mask, int layer) { return layer >= 0 && layer < 32 && (mask & (1 << layer)); }

// Stands for the device in a frame nobody will look at: the pass runs as usual, the device
// starts and ends the frame (so it frees the textures released since the last one) but gets no
// drawing.
class UnseenFrameDevice : public RenderDevice {
 public:
  // Only borrows the device and must not outlive it; renderFrame makes one on the stack for a
  // single frame.
  explicit UnseenFrameDevice(RenderDevice& device) : device_(device) {}
  const char* name() const override { return device_.name(); }
  bool drawsPixels() const override { return true; }
  int width() const override { return device_.width(); }
  int height() const override { return device_.height(); }
  void beginFrame() override { device_.beginFrame(); }
  void setClipRect(Rect) override {}
  void clear(Color) override {}
  void drawMesh(const Texture*, std::span<const Vertex>, std::span<const int>, BlendMode) override {}
  void endFrame() override { device_.endFrame(); }
  Result<SDL_Surface*> readPixels() override { return device_.readPixels(); }

 private:
  RenderDevice& device_;
};
}  // namespace

RenderSystem& RenderSystem::get() {
  static RenderSystem system;
  return system;
}

void RenderSystem::setDevice(std::unique_ptr<RenderDevice> device) {
  // The assignment destroys the previous device, so passing null is how a window gets closed.
  device_ = std::move(device);
  if (device_) Screen::setSize(device_->width(), device_->height());
  // The handler looks at device_ when it is called, so it follows later replacements and does
  // nothing while there is no device.
  Screen::setWindowResizedHandler([this] {
    if (device_) device_->handleResize();
  });
}

void RenderSystem::addRenderer(Renderer* r) {
  if (std::find(renderers_.begin(), renderers_.end(), r) != renderers_.end()) return;
  // Adding a renderer twice keeps its serial, while adding it again after a removal gives it a
  // new, higher one.
  r->enableSerial_ = ++serial_;
  renderers_.push_back(r);
}

void RenderSystem::removeRenderer(Renderer* r) { std::erase(renderers_, r); }

void RenderSystem::addCamera(Camera* c) {
  if (std::find(cameras_.begin(), cameras_.end(), c) == cameras_.end()) cameras_.push_back(c);
}

void RenderSystem::removeCamera(Camera* c) { std::erase(cameras_, c); }

std::vector<Renderer*> RenderSystem::visibleRenderers(const Camera& camera) const {
  Rect view = camera.worldBounds();
  Vec3 eye = camera.transform()->position();
  std::vector<Renderer*> out;
  out.reserve(renderers_.size());
  for (Renderer* r : renderers_) {
    if (!r->rendersTo(camera) || !inMask(camera.cullingMask(), r->sceneObject()->layer())) continue;
    // Depth is measured along z alone: with the eye at z = -10 and a renderer at 0 the distance is
    // 10, which must lie between the near and far planes, both included.
    float distance = r->sortingZ() - eye.z;
    if (distance < camera.nearClipPlane() || distance > camera.farClipPlane()) continue;
    if (!overlaps(r->bounds(), view)) continue;
    out.push_back(r);
  }
  // std::sort does not keep equal elements in order, so any tie that matters has to be settled
  // inside drawsBefore.
  std::sort(out.begin(), out.end(), [](Renderer* a, Renderer* b) { return drawsBefore(*a, *b); });
  return out;
}

void RenderSystem::renderCamera(const Camera& camera, MeshBatch& batch) {
  RenderDevice& device = batch.device();
  batch.flush();
  device.setClipRect(camera.pixelRect());
  // clear fills the current clip rectangle, so it has to follow setClipRect; a camera covering
  // part of the screen then leaves the rest alone.
  if (camera.clearFlags() == CameraClearFlags::SolidColor) device.clear(camera.backgroundColor());
  DrawContext ctx{batch, camera, camera.worldToScreenMatrix()};
  for (Renderer* r : visibleRenderers(camera)) r->draw(ctx);
  batch.flush();
}

int RenderSystem::addOverlay(int order, Overlay overlay) {
  int id = nextOverlayId_++;
  overlays_.push_back({id, order, std::move(overlay)});
  // The stable sort keeps overlays of equal order as they were added: orders 0, 5, 0 become the
  // older 0, the newer 0, then 5.
  std::stable_sort(overlays_.begin(), overlays_.end(), [](const OverlayEntry& a, const OverlayEntry& b) { return a.order < b.order; });
  return id;
}

void RenderSystem::removeOverlay(int id) {
  std::erase_if(overlays_, [id](const OverlayEntry& e) { return e.id == id; });
}

void RenderSystem::drawScene(RenderDevice& device) {
  // Published again for each frame, before any camera draws, so that a size changed since the last
  // frame is picked up.
  Screen::setSize(device.width(), device.height());
  device.beginFrame();
  MeshBatch batch(device);
  auto cameras = Camera::allCameras();
  for (Camera* c : cameras) renderCamera(*c, batch);
  device.setClipRect({});
  // Copies: an overlay or effect may add or remove overlays and components.
  auto overlays = overlays_;
  for (auto& o : overlays) o.fn(batch);
  batch.flush();
  for (Camera* c : cameras) {
    std::vector<Ref<ImageEffect>> effects;
    for (auto* e : c->sceneObject()->getComponents<ImageEffect>()) effects.emplace_back(e);
    for (auto& e : effects) {
      // An earlier effect may have destroyed or disabled this one since the list was made, so both
      // are checked just before it runs.
      if (!e || !e->isActiveAndEnabled()) continue;
      device.setClipRect(c->pixelRect());
      e->onRenderImage(batch, *c);
      batch.flush();
    }
  }
  device.setClipRect({});
}

void RenderSystem::renderFrame() {
  if (!device_ || !device_->drawsPixels()) {
    // Nothing is ever drawn: screenshots cannot be taken, say so instead of waiting forever.
    auto pending = std::move(screenshots_);
    // The list is emptied before the callbacks run, so a request made from inside one waits for
    // the next frame instead of changing the list being walked.
    screenshots_.clear();
    for (auto& s : pending)
      if (s.done) s.done(Error{"the " + std::string(device_ ? device_->name() : "missing") + " renderer draws nothing; use the software or sdl renderer for screenshots"});
    return;
  }
  if (drawOnlyForScreenshots_ && screenshots_.empty()) {
    UnseenFrameDevice unseen(*device_);
    drawScene(unseen);
    unseen.endFrame();
    return;
  }
  drawScene(*device_);
  auto pending = std::move(screenshots_);
  screenshots_.clear();
  for (auto& s : pending) {
    // Read before endFrame, since a window presents its frame there and SDL does not promise the
    // back buffer's contents afterwards.
    Status st = writeScreenshot(*device_, s.file);
    if (s.done) s.done(st);
  }
  device_->endFrame();
}

void RenderSystem::requestScreenshot(const std::string& file, std::function<void(Status)> done) {
  // Only queued here; the file is written, and done called, during the next renderFrame.
  screenshots_.push_back({file, std::move(done)});
}

Status RenderSystem::screenshotNow(const std::string& file) {
  if (!device_) return Error{"no renderer is installed"};
  if (!device_->drawsPixels()) return Error{std::string("the ") + device_->name() + " renderer draws nothing"};
  // Draws a whole frame at once, outside the frame loop and regardless of drawOnlyForScreenshots_;
  // queued requests stay queued.
  drawScene(*device_);
  Status st = writeScreenshot(*device_, file);
  device_->endFrame();
  return st;
}

}  // namespace engine
