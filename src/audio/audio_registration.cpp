/*
 * Makes the two audio components known to the engine's registry by name, once the core and sound
 * registrations have run.
 */
#include "audio/audio_registration.h"

#include "audio/bn_audio_ctrl.h"
#include "audio/ot_audio_source.h"
#include "core/core_registration.h"
#include "engine/object/registry.h"
#include "engine/sound/sound_registration.h"

void registerAudioLibrary() {
  registerCoreLibrary();
  engine::registerSoundLibrary();
  engine::registerClass<OTAudioSource>("OTAudioSource", "Behaviour");
  engine::registerClass<BNAudioCtrl>("BNAudioCtrl", "Behaviour");
}
