/*
 * Makes sound available to scenes by registering the component and clip loader, after the scene
 * layer whose class registry and resource system they use.
 */
#include "engine/sound/sound_registration.h"

#include "engine/object/registry.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_registration.h"
#include "engine/sound/audio_clip.h"
#include "engine/sound/audio_source.h"

namespace engine {

void registerSoundLibrary() {
  registerSceneLibrary();
  registerClass<AudioSource>("AudioSource", "Component");
  Resources::registerFileLoader<AudioClip>({".wav", ".ogg"}, AudioClip::loadFile);
}

}  // namespace engine
