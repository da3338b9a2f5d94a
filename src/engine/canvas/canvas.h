#pragma once
// A canvas draws the UI graphics of its object's tree, in hierarchy order (parents before
// children, siblings in order), as one renderer:
//   ScreenSpaceOverlay  over every camera, one canvas unit per screen pixel (times the scale
//                       factor); world coordinates are screen pixels;
//   ScreenSpaceCamera   on the plane `planeDistance` in front of `worldCamera`, sized to fill
//                       its view and sorted with the camera's sprites by sorting layer and
//                       order; without a camera it draws as an overlay;
//   WorldSpace          where its object is, through every camera.
// The canvas object must be a UI object; in the screen modes the canvas sizes and places it.
// UI world positions agree with the camera: a UI object's world position projects to where it
// is drawn. Rectangle masks (RectMask) clip the graphics below them.
#include <functional>
#include <optional>
#include <vector>

#include "engine/object/registry.h"
#include "engine/object/transform.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace engine {

class Graphic;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Renderer {
 public:
  static void reflect(ClassBuilder<Canvas>& b);

  RenderMode renderMode() const { return renderMode_; }
  void setRenderMode(RenderMode m) { renderMode_ = m; }
  Camera* worldCamera() const { return worldCamera_.get(); }
  void setWorldCamera(Camera* c) { worldCamera_ = c; }
  float planeDistance() const { return planeDistance_; }
  void setPlaneDistance(float d) { planeDistance_ = d; }
  // Canvas units per screen pixel are 1 / scaleFactor (set by a CanvasScaler).
  float scaleFactor() const { return scaleFactor_; }
  void setScaleFactor(float s) { scaleFactor_ = s > 0 ? s : 1; }

  // The camera the canvas is seen through (nullptr: overlay, world = screen pixels).
  Camera* eventCamera() const;
  bool isOverlay() const { return eventCamera() == nullptr && renderMode_ != RenderMode::WorldSpace; }
  // Sizes and places the canvas object for the screen and camera, then lays out the tree.
  void updateLayout();
  // World point -> screen pixels, and a screen point -> a point in `rect`'s local space.
  Affine worldToScreen() const;
  Vec2 worldToScreenPoint(Vec3 world) const { return worldToScreen().apply(world).xy(); }
  bool screenPointToLocal(const UIRect& rect, Vec2 screen, Vec2& local) const;

  // Visits the graphics that draw, in draw order, with the clip rectangle (screen pixels) of
  // the masks above each; empty when unclipped.
  using GraphicVisitor = std::function<void(Graphic&, const std::optional<Rect>& clip)>;
  void forEachDrawnGraphic(const GraphicVisitor& visit);
  // Draws the canvas into a batch (the overlay pass and cameras call it).
  void drawInto(MeshBatch& batch);

  Rect bounds() const override;
  void draw(DrawContext& ctx) override { drawInto(ctx.batch); }
  bool rendersTo(const Camera& camera) const override;
  float sortingZ() const override;

  // Enabled canvases on active objects, in the order they were enabled.
  static const std::vector<Canvas*>& all();

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  void visit(SceneObject& o, std::optional<Rect> clip, const GraphicVisitor& fn);
  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera_;
  float planeDistance_ = 100;
  float scaleFactor_ = 1;
  bool warnedNotUI_ = false;
};

}  // namespace engine
