// The helpers of OTUtility that reach the engine: renderers, textures, scenes, input, pointers.
#include <SDL_image.h>

#include "core/utility.h"
#include "engine/input/input.h"
#include "engine/object/scene.h"
#include "engine/object/scene_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/pointer/event_system.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

// Builds a key from each renderer and leaves the comparison to the key overload, so both follow
// the same order.
int OTUtility::RenederSorting(const engine::Renderer& a, const engine::Renderer& b) {
  auto key = [](const engine::Renderer& r) {
    return OTRenderSortKey{r.sortingLayerID(), r.sortingOrder(), r.transform()->position().z};
  };
  return RenederSorting(key(a), key(b));
}

bool OTUtility::SaveJPG(const std::string& path, const engine::Texture& texture) {
  // The copied surface is released here on success and on failure. A null surface skips the
  // encoder and counts as a failed write.
  SDL_Surface* pixels = texture.copyPixels();
  bool written = pixels && IMG_SaveJPG(pixels, path.c_str(), 100) == 0;
  if (!written) engine::log::error(path + ": cannot write the JPEG: " + SDL_GetError());
  if (pixels) SDL_FreeSurface(pixels);
  return written;
}

// Only roots are compared; an object of that name deeper in the hierarchy is not found.
engine::SceneObject* OTUtility::GetTopObject(const std::string& name) {
  for (engine::SceneObject* root : engine::World::get().activeScene().rootObjects())
    if (root->name() == name) return root;
  return nullptr;
}

int OTUtility::InputDown() {
  if (engine::Input::touchCount() <= 0) return -1;
  const engine::Touch& first = engine::Input::getTouch(0);
  // A finger that is held or moving gives -1, so one press is reported only in the frame it
  // begins.
  return first.phase == engine::TouchPhase::Began ? first.fingerId : -1;
}

bool OTUtility::IsPointerOverObject(int fingerId) {
  engine::EventSystem* events = engine::EventSystem::current();
  // Without a current event system the answer is false.
  return events && events->isPointerOverGameObject(fingerId);
}

void OTUtility::DestroyChildren(engine::Transform* transform) {
  if (!transform) return;
  // Counting down keeps the remaining indices valid even if a child leaves the list; the test
  // comes before the decrement because the index is unsigned.
  for (std::size_t i = transform->childCount(); i-- > 0;)
    engine::World::get().destroy(transform->child(i)->sceneObject());
}

void OTUtility::ResetLocalTransform(engine::Transform* transform) {
  if (!transform) return;
  transform->setLocalPosition({0, 0, 0});
  transform->setLocalRotationZ(0);
  transform->setLocalScale({1, 1, 1});
}
