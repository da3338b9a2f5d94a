/*
 * Makes the render layer's component classes and asset loaders known to the engine, after the
 * physics and scene libraries it builds on. It also gives the 2D box collider a callback that
 * looks up the bounds of the sprite on the same object.
 */
#include "engine/render/render_registration.h"

#include "engine/object/registry.h"
#include "engine/object/scene_object.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d_registration.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_registration.h"

namespace engine {

namespace {

// What a sprite renderer draws, around its object's origin (flipping swaps only the picture).
std::optional<Rect> spriteLocalBounds(const SceneObject& o) {
  // An object without a sprite renderer, or whose renderer has no sprite yet, answers nothing
  // rather than an empty rectangle.
  auto* renderer = o.getComponent<SpriteRenderer>();
  if (!renderer || !renderer->sprite()) return std::nullopt;
  return renderer->sprite()->bounds();
}

}  // namespace

void registerRenderLibrary() {
  registerPhysics2dLibrary();
  registerSceneLibrary();
  registerClass<Camera>("Camera", "Component");
  // Registered ahead of SpriteRenderer and TextMesh, which name it as their base.
  registerClass<Renderer>("Renderer", "Component");
  registerClass<SpriteRenderer>("SpriteRenderer", "Renderer");
  BoxCollider2D::setLocalBoundsSource(spriteLocalBounds);
  registerClass<TextMesh>("TextMesh", "Renderer");
  Resources::registerFileLoader<Texture>({".png", ".svg"}, Texture::loadFile);
  // SpriteAtlas and Material both list .json, so the extension alone does not tell which type a
  // file holds.
  Resources::registerFileLoader<SpriteAtlas>({".json"}, SpriteAtlas::loadFile);
  Resources::registerFileLoader<Material>({".mat.json", ".json"}, Material::loadFile);
  Resources::registerLoader<Sprite>(loadSprite);
}

}  // namespace engine
