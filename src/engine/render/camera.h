#pragma once
// An orthographic camera looking along +z from its object's position (rotation about z is
// honoured). Screen points are pixels with the origin at the bottom left of the screen;
// viewport points are fractions of the camera's viewport rectangle (0..1, bottom left); the z of
// a screen or viewport point is the distance in front of the camera. Cameras render in order
// of depth (lower first). The main camera is the camera of the object tagged "MainCamera".
#include <vector>

#include "engine/object/component.h"
#include "engine/platform/math.h"
#include "engine/object/registry.h"
#include "engine/physics2d/physics2d.h"

namespace engine {

enum class CameraClearFlags { SolidColor = 0, Depth = 1, Nothing = 2 };

class Camera : public Component {
 public:
  float orthographicSize() const { return size_; }  // half the visible height, world units
  void setOrthographicSize(float s) { size_ = s; }
  float nearClipPlane() const { return near_; }
  void setNearClipPlane(float d) { near_ = d; }
  float farClipPlane() const { return far_; }
  void setFarClipPlane(float d) { far_ = d; }
  float depth() const { return depth_; }
  void setDepth(float d) { depth_ = d; }
  Color backgroundColor() const { return background_; }
  void setBackgroundColor(Color c) { background_ = c; }
  CameraClearFlags clearFlags() const { return clearFlags_; }
  void setClearFlags(CameraClearFlags f) { clearFlags_ = f; }
  // Bit i set: objects on layer i are drawn and hit (all layers by default).
  int cullingMask() const { return cullingMask_; }
  void setCullingMask(int m) { cullingMask_ = m; }
  // The viewport as fractions of the screen (0, 0, 1, 1 by default).
  Rect rect() const { return viewport_; }
  void setRect(Rect r) { viewport_ = r; }

  // The viewport in screen pixels, and its size.
  Rect pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;

  Vec3 worldToScreenPoint(Vec3 world) const;
  Vec3 screenToWorldPoint(Vec3 screen) const;
  Vec3 worldToViewportPoint(Vec3 world) const;
  Vec3 viewportToWorldPoint(Vec3 viewport) const;
  Vec3 screenToViewportPoint(Vec3 screen) const;
  Vec3 viewportToScreenPoint(Vec3 viewport) const;
  // World (x, y) -> screen pixels, as one matrix (renderers project their vertices with it).
  Affine worldToScreenMatrix() const;
  // The ray from the near plane through a screen point, along the camera's view.
  Ray screenPointToRay(Vec2 screen) const;
  // The world rectangle the camera sees (axis-aligned bounds when rotated).
  Rect worldBounds() const;

  // The enabled camera on the first active object tagged "MainCamera", or nullptr.
  static Camera* main();
  // Every enabled camera on an active object, by depth (stable).
  static std::vector<Camera*> allCameras();

  static void reflect(ClassBuilder<Camera>& b) {
    b.field("orthographicSize", &Camera::size_)
        .field("nearClipPlane", &Camera::near_)
        .field("farClipPlane", &Camera::far_)
        .field("depth", &Camera::depth_)
        .field("backgroundColor", &Camera::background_)
        .field("clearFlags", &Camera::clearFlags_)
        .field("cullingMask", &Camera::cullingMask_)
        .field("rect", &Camera::viewport_);
  }

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  float size_ = 5;
  float near_ = 0.3f;
  float far_ = 1000;
  float depth_ = 0;
  Color background_{0.19f, 0.30f, 0.47f, 1};
  CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
  int cullingMask_ = -1;
  Rect viewport_{0, 0, 1, 1};
};

}  // namespace engine
