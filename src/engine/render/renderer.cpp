/*
 * Keeps a renderer's place in the draw order and its registration with the render system. Enabling
 * registers it and drops the cached layer number, which drawsBefore has looked up again on first
 * use. A private material is copied only when asked for.
 */
#include "engine/render/renderer.h"

#include "engine/object/scene_object.h"
#include "engine/platform/log.h"
#include "engine/render/render_system.h"
#include "engine/scene/project_settings.h"

namespace engine {

void Renderer::setSortingLayerName(const std::string& name) {
  sortingLayerName_ = name;
  cachedLayerId_ = -1;
}

int Renderer::sortingLayerID() const {
  if (cachedLayerId_ >= 0) return cachedLayerId_;
  int id = ProjectSettings::current().sortingLayerIndex(sortingLayerName_);
  if (id < 0) {
    log::warningOnce("sorting layer " + sortingLayerName_, "Renderer: unknown sorting layer \"" + sortingLayerName_ +
                                                              "\" (on " + objectName() + "); drawing on \"Default\"");
    // The fallback is cached too, so the layer stays 0 until something resets the cache to -1.
    id = 0;
  }
  cachedLayerId_ = id;
  return id;
}

Material& Renderer::material() {
  if (!ownMaterial_) {
    // The copy leaves other users of the shared material untouched. setSharedMaterial clears the
    // flag, so the next call copies again.
    material_ = material_ ? std::make_shared<Material>(*material_) : std::make_shared<Material>();
    ownMaterial_ = true;
  }
  return *material_;
}

float Renderer::sortingZ() const { return transform()->position().z; }

void Renderer::onEnable() {
  cachedLayerId_ = -1;  // the project settings may have changed since
  RenderSystem::get().addRenderer(this);
}

void Renderer::onDisable() { RenderSystem::get().removeRenderer(this); }

bool drawsBefore(const Renderer& a, const Renderer& b) {
  if (a.sortingLayerID() != b.sortingLayerID()) return a.sortingLayerID() < b.sortingLayerID();
  if (a.sortingOrder() != b.sortingOrder()) return a.sortingOrder() < b.sortingOrder();
  float za = a.sortingZ(), zb = b.sortingZ();
  if (za != zb) return za > zb;  // farther from the camera (larger z) first
  return a.enableSerial() < b.enableSerial();
}

}  // namespace engine
