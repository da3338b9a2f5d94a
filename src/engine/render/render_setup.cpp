#include "engine/render/render_setup.h"

#include <charconv>

#include "engine/render/material.h"
#include "engine/render/render_system.h"
#include "engine/render/sdl_render_device.h"
#include "engine/render/sprite.h"
#include "engine/runtime/frame_loop.h"

namespace engine {

namespace {
int renderHook = 0;
}

Result<std::pair<int, int>> parseScreenSize(const std::string& text) {
  auto x = text.find('x');
  auto bad = [&] { return Error{"--size expects WIDTHxHEIGHT in pixels (for example 1080x1920), got \"" + text + "\""}; };
  if (x == std::string::npos) return bad();
  int w = 0, h = 0;
  auto r1 = std::from_chars(text.data(), text.data() + x, w);
  auto r2 = std::from_chars(text.data() + x + 1, text.data() + text.size(), h);
  if (r1.ec != std::errc{} || r1.ptr != text.data() + x || r2.ec != std::errc{} || r2.ptr != text.data() + text.size())
    return bad();
  if (w < 1 || h < 1 || w > 16384 || h > 16384) return bad();
  return std::make_pair(w, h);
}

Result<std::unique_ptr<RenderDevice>> createRenderDevice(const RenderOptions& o) {
  int w = o.width > 0 ? o.width : kDesignWidth, h = o.height > 0 ? o.height : kDesignHeight;
  switch (o.backend) {
    case RenderBackendKind::Window: return createWindowDevice(o.width, o.height, o.title, o.vsync);
    case RenderBackendKind::Software: return createSoftwareDevice(w, h);
    case RenderBackendKind::Null: break;
  }
  return createNullDevice(w, h);
}

Status installRenderer(const RenderOptions& options) {
  registerSpriteLoaders();
  registerMaterialLoader();
  // Close the old device first: a second SDL window must not exist at the same time.
  RenderSystem::get().setDevice(nullptr);
  auto device = createRenderDevice(options);
  if (!device) return Error{device.error()};
  RenderSystem::get().setDevice(std::move(device.value()));
  if (!renderHook) renderHook = FrameLoop::get().addHook(FramePhase::Render, "render", [] { RenderSystem::get().renderFrame(); });
  return Status::success();
}

void uninstallRenderer() {
  if (renderHook) FrameLoop::get().removeHook(renderHook);
  renderHook = 0;
  RenderSystem::get().setDevice(nullptr);
}

Status saveScreenshotAtExit(const std::string& file) { return RenderSystem::get().screenshotNow(file); }

}  // namespace engine
