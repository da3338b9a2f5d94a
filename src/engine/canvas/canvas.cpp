/*
 * Lays out and draws the tree of UI objects below a canvas. drawInto first calls updateLayout,
 * which fits the root to the screen or camera, then visits the tree, transforms each graphic's
 * mesh to screen space and adds it to the batch. The clip rectangle of the masks is handed down
 * the tree during the visit. eventCamera settles the coordinates for layout, drawing and pointer
 * input alike: without a camera, world units are screen pixels.
 */
#include "engine/canvas/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_layout.h"
#include "engine/canvas/rect_mask.h"
#include "engine/platform/screen.h"
#include "engine/object/scene_object.h"
#include "engine/platform/log.h"
#include "engine/render/mesh_batch.h"

namespace engine {

namespace {

std::vector<Canvas*>& canvases() {
  static std::vector<Canvas*> list;
  return list;
}

// No first rectangle means no clipping so far, so b is taken whole. Rectangles that don't meet
// give size 0, not a negative one: spans 0 to 10 and 20 to 30 give max(0, 10 - 20) = 0.
std::optional<Rect> intersect(const std::optional<Rect>& a, Rect b) {
  if (!a) return b;
  float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
  float x1 = std::min(a->xMax(), b.xMax()), y1 = std::min(a->yMax(), b.yMax());
  return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

void Canvas::reflect(ClassBuilder<Canvas>& b) {
  b.field("renderMode", &Canvas::renderMode_)
      .field("worldCamera", &Canvas::worldCamera_)
      .field("planeDistance", &Canvas::planeDistance_);
}

const std::vector<Canvas*>& Canvas::all() { return canvases(); }

void Canvas::onEnable() {
  Renderer::onEnable();
  canvases().push_back(this);
}

void Canvas::onDisable() {
  Renderer::onDisable();
  std::erase(canvases(), this);
}

// World space falls back to the main camera. A camera-space canvas without a camera gets null and
// so is laid out in screen pixels like an overlay.
Camera* Canvas::eventCamera() const {
  if (renderMode_ == RenderMode::ScreenSpaceOverlay) return nullptr;
  Camera* cam = worldCamera_.get();
  if (renderMode_ == RenderMode::WorldSpace && !cam) return Camera::main();
  return cam;
}

Affine Canvas::worldToScreen() const {
  Camera* cam = eventCamera();
  return cam ? cam->worldToScreenMatrix() : Affine{};
}

bool Canvas::screenPointToLocal(const UIRect& rect, Vec2 screen, Vec2& local) const {
  Camera* cam = eventCamera();
  Vec3 world = cam ? cam->screenToWorldPoint({screen.x, screen.y, planeDistance_}) : Vec3{screen.x, screen.y, 0};
  local = rect.inverseTransformPoint(world).xy();
  return true;
}

void Canvas::updateLayout() {
  SceneObject* o = sceneObject();
  UIRect* root = o ? o->rect() : nullptr;
  if (!root) return;
  // A world-space canvas keeps its own size, position and scale; only the layout pass at the end
  // runs for it.
  if (renderMode_ != RenderMode::WorldSpace) {
    Camera* cam = eventCamera();
    float w = cam ? static_cast<float>(cam->pixelWidth()) : static_cast<float>(Screen::width());
    float h = cam ? static_cast<float>(cam->pixelHeight()) : static_cast<float>(Screen::height());
    if (auto* scaler = o->getComponent<CanvasScaler>(); scaler && scaler->enabled())
      setScaleFactor(scaler->computeScaleFactor(w, h));
    // Size is in canvas units: a 1920 x 1080 screen at scale factor 2 gives 960 x 540, and the
    // root's scale of 2 stretches that back over the full screen.
    Vec2 size{w / scaleFactor_, h / scaleFactor_};
    // Layout runs on every draw, so the root is written only where a value differs.
    if (!(root->sizeDelta() == size)) root->setSizeDelta(size);
    if (!(root->pivot() == Vec2{0.5f, 0.5f})) root->setPivot({0.5f, 0.5f});
    float unit = scaleFactor_;  // world units per canvas unit
    Vec3 centre{w / 2, h / 2, 0};
    if (cam) {
      // The plane in front of the camera, one canvas height filling the camera's view height.
      unit = 2 * cam->orthographicSize() * scaleFactor_ / h;
      Vec3 c = cam->transform()->position();
      centre = {c.x, c.y, c.z + planeDistance_};
    }
    if (!(root->position() == centre)) root->setPosition(centre);
    if (!(root->localScale() == Vec3{unit, unit, unit})) root->setLocalScale({unit, unit, unit});
  }
  applyLayoutTree(*o);
}

// Draws an object before its children and siblings in child order, so later ones land on top. An
// inactive object ends its whole branch. clip is passed by value, so a mask can't affect the
// branches beside it.
void Canvas::visit(SceneObject& o, std::optional<Rect> clip, const GraphicVisitor& fn) {
  if (!o.activeInHierarchy()) return;
  for (auto* g : o.getComponents<Graphic>())
    if (g->enabled()) fn(*g, clip);
  // Comes after the object's own graphics: a mask clips its descendants, not itself. Nested masks
  // narrow the rectangle further.
  if (auto* mask = o.getComponent<RectMask>(); mask && mask->enabled() && o.rect())
    clip = intersect(clip, cornerBounds(*o.rect(), worldToScreen()));
  for (std::size_t i = 0; i < o.childCount(); ++i) {
    SceneObject* child = o.child(i);
    // A nested canvas draws its own tree.
    if (auto* nested = child->getComponent<Canvas>(); nested && nested->enabled()) continue;
    visit(*child, clip, fn);
  }
}

void Canvas::forEachDrawnGraphic(const GraphicVisitor& fn) {
  if (SceneObject* o = sceneObject(); o && o->rect()) visit(*o, std::nullopt, fn);
}

void Canvas::drawInto(MeshBatch& batch) {
  SceneObject* o = sceneObject();
  if (!o || !o->rect()) {
    // Drawing repeats each frame, so the flag limits the warning to one per canvas.
    if (!warnedNotUI_) log::warning("canvas " + objectName() + ": the canvas object is not a UI object; nothing drawn");
    warnedNotUI_ = true;
    return;
  }
  updateLayout();
  Affine toScreen = worldToScreen();
  std::optional<Rect> current;
  std::vector<Vertex> verts;
  forEachDrawnGraphic([&](Graphic& g, const std::optional<Rect>& clip) {
    const UIMesh& mesh = g.mesh();
    if (mesh.vertices.empty()) return;
    bool same = clip.has_value() == current.has_value() && (!clip || *clip == *current);
    if (!same) {
      // The clip rectangle belongs to the device, not to the vertices, so meshes already batched
      // must be drawn before it changes. An empty Rect stands for no clipping.
      batch.flush();
      batch.device().setClipRect(clip.value_or(Rect{}));
      current = clip;
    }
    // Takes mesh points from the graphic's local space through world space to the screen, so
    // graphics with different transforms can share a batch.
    Affine m = toScreen * g.transform()->localToWorld();
    verts.resize(mesh.vertices.size());
    for (std::size_t i = 0; i < verts.size(); ++i) {
      verts[i] = mesh.vertices[i];
      verts[i].position = m.apply(Vec3{mesh.vertices[i].position, 0}).xy();
    }
    batch.addMesh(g.textureForRendering(), verts, mesh.indices);
  });
  // Set only if the last graphic drawn was clipped. The flush draws it under its own rectangle,
  // and the reset keeps that clip from reaching whatever is drawn next.
  if (current) {
    batch.flush();
    batch.device().setClipRect(Rect{});
  }
}

Rect Canvas::bounds() const {
  SceneObject* o = sceneObject();
  // The identity matrix leaves the corners in world space, unlike the mask bounds above, which are
  // in screen space.
  return (o && o->rect()) ? cornerBounds(*o->rect(), Affine{}) : Rect{};
}

// An overlay belongs to no camera and returns false for each; a camera-space canvas matches only
// its assigned one.
bool Canvas::rendersTo(const Camera& camera) const {
  if (renderMode_ == RenderMode::WorldSpace) return true;
  return renderMode_ == RenderMode::ScreenSpaceCamera && worldCamera_.get() == &camera;
}

float Canvas::sortingZ() const {
  return renderMode_ == RenderMode::ScreenSpaceCamera ? planeDistance_ : Renderer::sortingZ();
}

}  // namespace engine
