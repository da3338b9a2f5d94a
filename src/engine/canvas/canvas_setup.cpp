/*
 * Connects the canvases to the frame loop, the renderer and the script commands, keeping the three
 * ids it gets back so that they can be undone. The frame hook lays canvases out, the overlay
 * callback draws the overlay ones, and the resolver answers where a UI object is on the screen.
 */
#include "engine/canvas/canvas_setup.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_update.h"
#include "engine/canvas/rect_layout.h"
#include "engine/object/scene_object.h"
#include "engine/pointer/pointer_script_commands.h"
#include "engine/render/render_system.h"
#include "engine/runtime/frame_loop.h"

namespace engine {
namespace {

// What installCanvas added, for uninstallCanvas; all 0 when not installed.
struct Installed {
  // Also the installed flag: both functions below test this id alone.
  int layoutHook = 0;
  int overlay = 0;
  int resolver = 0;
} installed;

// Overlay canvases draw above every camera, lower sorting order first.
void drawOverlays(MeshBatch& batch) {
  std::vector<Canvas*> overlays;
  for (Canvas* c : Canvas::all())
    if (c->isOverlay() && c->isActiveAndEnabled()) overlays.push_back(c);
  // Stable, so canvases with equal sorting orders keep the order they were enabled in.
  std::stable_sort(overlays.begin(), overlays.end(),
                   [](Canvas* a, Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
  for (Canvas* c : overlays) c->drawInto(batch);
}

std::optional<Vec2> uiScreenPoint(SceneObject& object) {
  UIRect* rect = object.rect();
  Canvas* canvas = rect ? object.getComponentInParent<Canvas>() : nullptr;
  if (!canvas) return std::nullopt;
  // Layout is brought up to date first, canvas before rectangle, because a script may ask before
  // this frame's layout hook has run.
  canvas->updateLayout();
  applyLayout(*rect);
  Rect r = localRect(*rect);
  return canvas->worldToScreenPoint(rect->transformPoint({r.center(), 0}));
}

}  // namespace

Status installCanvas() {
  if (installed.layoutHook) return Status::success();
  installed.layoutHook =
      FrameLoop::get().addHook(FramePhase::Animation, "canvas layout", [] { CanvasUpdateRegistry::performUpdate(); });
  installed.overlay = RenderSystem::get().addOverlay(0, drawOverlays);
  installed.resolver = addScreenPointResolver(uiScreenPoint);
  return Status::success();
}

void uninstallCanvas() {
  if (!installed.layoutHook) return;
  FrameLoop::get().removeHook(installed.layoutHook);
  RenderSystem::get().removeOverlay(installed.overlay);
  removeScreenPointResolver(installed.resolver);
  // Clearing the ids lets installCanvas() install again.
  installed = {};
}

}  // namespace engine
