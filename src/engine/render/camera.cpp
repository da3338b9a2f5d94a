/*
 * Maps points between world, viewport and screen space for an orthographic camera. pixelRect() and
 * aspect() are worked out on each call, so a changed viewport takes effect at once. Screen
 * conversions pass through viewport space in both directions, while worldToScreenMatrix() folds
 * the same mapping into one matrix. Enabling a camera adds it to the render system and disabling
 * removes it; allCameras() sorts a copy of that list.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/screen.h"
#include "engine/object/scene_object.h"
#include "engine/object/world.h"
#include "engine/render/render_system.h"

namespace engine {

Rect Camera::pixelRect() const {
  auto w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  // Clamps the edges, not the size: x -0.25 with width 0.75 gives edges 0 and 0.5, so 320 pixels
  // of a 640-pixel screen.
  float x0 = std::clamp(viewport_.x, 0.0f, 1.0f), y0 = std::clamp(viewport_.y, 0.0f, 1.0f);
  float x1 = std::clamp(viewport_.xMax(), 0.0f, 1.0f), y1 = std::clamp(viewport_.yMax(), 0.0f, 1.0f);
  return {x0 * w, y0 * h, std::max(0.0f, x1 - x0) * w, std::max(0.0f, y1 - y0) * h};
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

float Camera::aspect() const {
  Rect r = pixelRect();
  return r.height > 0 ? r.width / r.height : 1.0f;
}

Vec3 Camera::worldToViewportPoint(Vec3 world) const {
  Vec3 local = transform()->inverseTransformPoint(world);
  // The camera's own scale does not change what it sees.
  Vec3 s = transform()->lossyScale();
  // inverseTransformPoint() divided by the scale, so this multiplies it back. At scale 2 a point 4
  // units to the right is 2 locally and 4 again here; with size 5 and aspect 1 that is 4 / 10 +
  // 0.5 = 0.9.
  local = {local.x * s.x, local.y * s.y, local.z * s.z};
  float halfH = size_, halfW = size_ * aspect();
  return {local.x / (2 * halfW) + 0.5f, local.y / (2 * halfH) + 0.5f, local.z};
}

Vec3 Camera::viewportToWorldPoint(Vec3 v) const {
  float halfH = size_, halfW = size_ * aspect();
  Vec3 local{(v.x - 0.5f) * 2 * halfW, (v.y - 0.5f) * 2 * halfH, v.z};
  Vec3 s = transform()->lossyScale();
  // A scale of zero gives 0 instead of a division by zero.
  auto inv = [](float f) { return std::fabs(f) > 1e-12f ? 1.0f / f : 0.0f; };
  local = {local.x * inv(s.x), local.y * inv(s.y), local.z * inv(s.z)};
  return transform()->transformPoint(local);
}

Vec3 Camera::viewportToScreenPoint(Vec3 v) const {
  Rect r = pixelRect();
  return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vec3 Camera::screenToViewportPoint(Vec3 p) const {
  Rect r = pixelRect();
  return {r.width > 0 ? (p.x - r.x) / r.width : 0, r.height > 0 ? (p.y - r.y) / r.height : 0, p.z};
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const { return viewportToScreenPoint(worldToViewportPoint(world)); }
Vec3 Camera::screenToWorldPoint(Vec3 screen) const { return viewportToWorldPoint(screenToViewportPoint(screen)); }

Affine Camera::worldToScreenMatrix() const {
  Transform* t = transform();
  Affine view = Affine::trs(t->position(), t->rotationZ(), {1, 1, 1}).inverse();
  Rect r = pixelRect();
  // One scale serves both axes because the half width is size times aspect: 1136 pixels at size 5
  // give 113.6 pixels per unit.
  float scale = size_ > 0 ? r.height / (2 * size_) : 0;
  Affine toPixels = Affine::trs({r.x + r.width / 2, r.y + r.height / 2, 0}, 0, {scale, scale, 1});
  return toPixels * view;
}

Ray Camera::screenPointToRay(Vec2 screen) const {
  Vec3 origin = screenToWorldPoint({screen.x, screen.y, near_});
  // A rotation about z keeps the view direction along +z.
  return {origin, {0, 0, 1}};
}

Rect Camera::worldBounds() const {
  Vec3 c[4] = {viewportToWorldPoint({0, 0, 0}), viewportToWorldPoint({1, 0, 0}), viewportToWorldPoint({1, 1, 0}),
               viewportToWorldPoint({0, 1, 0})};
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  // A rotated view needs all four corners: 10 by 10 units turned by 45 degrees is about 14.1 by
  // 14.1.
  for (auto& p : c) x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  return {x0, y0, x1 - x0, y1 - y0};
}

Camera* Camera::main() {
  for (SceneObject* o : World::get().findAllWithTag("MainCamera")) {
    if (!o->activeInHierarchy()) continue;
    // An object whose cameras are all disabled is passed over and the search goes on.
    for (Camera* c : o->getComponents<Camera>())
      if (c->enabled()) return c;
  }
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out = RenderSystem::get().cameras();
  std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
  return out;
}

void Camera::onEnable() { RenderSystem::get().addCamera(this); }
void Camera::onDisable() { RenderSystem::get().removeCamera(this); }

}  // namespace engine
