/*
 * Makes animation usable from data: it brings in the scene layer first, then registers the
 * Animator component and the loader for .json clip files.
 */
#include "engine/anim/anim_registration.h"

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/object/registry.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_registration.h"

namespace engine {

void registerAnimLibrary() {
  registerSceneLibrary();
  registerClass<Animator>("Animator", "Component");
  Resources::registerFileLoader<AnimationClip>({".json"}, AnimationClip::loadFile);
}

}  // namespace engine
