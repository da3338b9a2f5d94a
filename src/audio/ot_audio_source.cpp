/*
 * Forwards play and stop requests from a scene component to the audio manager, doing nothing
 * without one.
 */
#include "audio/ot_audio_source.h"

#include "audio/ot_audio_manager.h"

void OTAudioSource::Play() {
  if (OTAudioManager* manager = OTAudioManager::SP()) manager->PlaySound(m_AudioClip, m_Loop);
}

void OTAudioSource::Stop() {
  if (!m_Loop) return;
  if (OTAudioManager* manager = OTAudioManager::SP()) manager->StopSound(m_AudioClip);
}

