#pragma once
// Plays a clip set in the scene through the audio manager (so volumes and looped-sound rules
// apply); a looped clip can be stopped, a one-shot one runs to its end.
#include <memory>

#include "engine/object/component.h"
#include "engine/object/registry.h"
#include "engine/scene/resource_field.h"
#include "engine/sound/audio_clip.h"

class OTAudioSource : public engine::Behaviour {
 public:
  static void reflect(engine::ClassBuilder<OTAudioSource>& b) {
    b.field("m_AudioClip", &OTAudioSource::m_AudioClip)
        .field("m_Loop", &OTAudioSource::m_Loop)
        .method("Play", &OTAudioSource::Play)
        .method("Stop", &OTAudioSource::Stop);
  }

  void Play();
  void Stop();

  std::shared_ptr<engine::AudioClip> m_AudioClip;
  bool m_Loop = false;
};
