/*
 * Turns a backend name into a running renderer. A table maps each name to a function that opens a
 * device; installRenderer looks the name up, replaces the device held by RenderSystem and hooks
 * the render pass into the frame loop, and uninstallRenderer undoes both. The hook's id is shared
 * by these two, with 0 meaning that none is installed.
 */
#include "engine/render/render_setup.h"

#include <charconv>

#include "engine/platform/backend_table.h"
#include "engine/render/render_system.h"
#include "engine/render/sdl_render_device.h"
#include "engine/runtime/frame_loop.h"

namespace engine {

namespace {

int renderHook = 0;

using DeviceResult = Result<std::unique_ptr<RenderDevice>>;
// Width and height fall back separately, so 1080 x 0 becomes 1080 x 1136.
int screenWidth(const RenderOptions& o) { return o.width > 0 ? o.width : kDesignWidth; }
int screenHeight(const RenderOptions& o) { return o.height > 0 ? o.height : kDesignHeight; }

// The window openers pass the size on as given, because WindowDevice::open must still see a
// missing one: it then fits the design to 90% of the desktop instead of the whole.
DeviceResult openWindow(const RenderOptions& o) {
  return createWindowDevice(o, WindowRenderer::ByMachine, "sdl");
}
DeviceResult openAcceleratedWindow(const RenderOptions& o) {
  return createWindowDevice(o, WindowRenderer::Accelerated, "sdl-accelerated");
}
DeviceResult openSoftwareWindow(const RenderOptions& o) {
  return createWindowDevice(o, WindowRenderer::Software, "sdl-software");
}
DeviceResult openSoftware(const RenderOptions& o) { return createSoftwareDevice(screenWidth(o), screenHeight(o)); }
DeviceResult openNull(const RenderOptions& o) { return createNullDevice(screenWidth(o), screenHeight(o)); }

using OpenDevice = DeviceResult (*)(const RenderOptions&);

const BackendTable<OpenDevice>& backends() {
  static const BackendTable<OpenDevice> table("renderer", {
      {"sdl", openWindow},
      {"sdl-accelerated", openAcceleratedWindow},
      {"sdl-software", openSoftwareWindow},
      {"software", openSoftware},
      {"null", openNull},
  });
  return table;
}

}  // namespace

Result<std::pair<int, int>> parseScreenSize(const std::string& text) {
  auto x = text.find('x');
  auto bad = [&] { return Error{"--size expects WIDTHxHEIGHT in pixels (for example 1080x1920), got \"" + text + "\""}; };
  if (x == std::string::npos) return bad();
  int w = 0, h = 0;
  auto r1 = std::from_chars(text.data(), text.data() + x, w);
  auto r2 = std::from_chars(text.data() + x + 1, text.data() + text.size(), h);
  // from_chars stops at the first character it cannot use, so the end pointers are compared too:
  // "1080x1920px" yields 1920 but stops at the p and is refused.
  if (r1.ec != std::errc{} || r1.ptr != text.data() + x || r2.ec != std::errc{} || r2.ptr != text.data() + text.size())
    return bad();
  // from_chars accepts a minus sign, so negative sizes get this far and are refused here.
  if (w < 1 || h < 1 || w > 16384 || h > 16384) return bad();
  return std::make_pair(w, h);
}

std::vector<std::string> rendererBackendNames() { return backends().names(); }

Status installRenderer(const RenderOptions& options) {
  // Looked up before anything is closed, so an unknown name leaves the current device running.
  auto open = backends().find(options.backend);
  if (!open) return Error{open.error()};
  // Close the old device first: a second SDL window must not exist at the same time.
  RenderSystem::get().setDevice(nullptr);
  // If opening fails, the old device is already gone and RenderSystem stays without one; a hook
  // from an earlier install remains, and renderFrame copes with the missing device.
  auto device = open.value()(options);
  if (!device) return Error{device.error()};
  RenderSystem::get().setDevice(std::move(device.value()));
  RenderSystem::get().setDrawOnlyForScreenshots(options.drawOnlyForScreenshots);
  // The hook asks RenderSystem for its device on each frame, so a replaced device needs no new
  // hook.
  if (!renderHook) renderHook = FrameLoop::get().addHook(FramePhase::Render, "render", [] { RenderSystem::get().renderFrame(); });
  return Status::success();
}

void uninstallRenderer() {
  if (renderHook) FrameLoop::get().removeHook(renderHook);
  renderHook = 0;
  RenderSystem::get().setDevice(nullptr);
  RenderSystem::get().setDrawOnlyForScreenshots(false);
}

Status toggleFullscreen() {
  RenderDevice* device = RenderSystem::get().device();
  if (!device) return Error{"no renderer is installed"};
  return device->setFullscreen(!device->fullscreen());
}

Status saveScreenshotAtExit(const std::string& file) { return RenderSystem::get().screenshotNow(file); }

}  // namespace engine
