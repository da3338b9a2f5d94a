/*
 * Connects the director to the audio manager and skips the per-frame call without one.
 */
#include "core/director/ot_director_audio.h"

#include "audio/ot_audio_manager.h"

void OTDirectorCreateAudioManager(engine::SceneObject* root) { OTAudioManager::Create(root); }

void OTDirectorUpdateAudioManager() {
  if (OTAudioManager* audio = OTAudioManager::SP()) audio->Update();
}
