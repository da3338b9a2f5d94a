/*
 * Registers the object classes first, then the loader that lets Resources produce an
 * ObjectTemplate by path.
 */
#include "engine/scene/scene_registration.h"

#include "engine/object/object_registration.h"
#include "engine/scene/object_loader.h"
#include "engine/scene/resources.h"

namespace engine {

void registerSceneLibrary() {
  registerObjectLibrary();
  Resources::registerLoader<ObjectTemplate>(loadObjectTemplate);
}

}  // namespace engine
