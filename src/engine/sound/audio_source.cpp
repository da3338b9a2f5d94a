/*
 * Turns the component's settings into backend calls. play stops the old voice, then stores the new
 * voice id together with the backend that issued it. Later calls use the id only while that
 * backend is still the current one, since ids belong to the backend that numbered them.
 */
#include "engine/sound/audio_source.h"

#include <algorithm>

#include "engine/scene/resource_field.h"

namespace engine {

void AudioSource::reflect(ClassBuilder<AudioSource>& b) {
  b.property("clip", &AudioSource::setClip, &AudioSource::clip)
      .property("loop", &AudioSource::setLoop, &AudioSource::loop)
      .property("playOnAwake", &AudioSource::setPlayOnAwake, &AudioSource::playOnAwake)
      .property("volume", &AudioSource::setVolume, &AudioSource::volume)
      .method("Play", &AudioSource::play)
      .method("Stop", &AudioSource::stop);
}

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
  // Setting the same clip again leaves its voice playing.
  if (clip == clip_) return;
  stop();
  clip_ = std::move(clip);
}

void AudioSource::setVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (isPlaying()) audioBackend().setVolume(voice_, volume_);
}

void AudioSource::play() {
  stop();
  if (!clip_ || !isActiveAndEnabled()) return;
  // The loop flag is handed over only here, so setLoop takes effect at the next play.
  voice_ = audioBackend().play(*clip_, loop_, volume_);
  voiceBackend_ = &audioBackend();
}

void AudioSource::stop() {
  if (voice_ != 0 && voiceBackend_ == &audioBackend()) audioBackend().stop(voice_);
  voice_ = 0;
  voiceBackend_ = nullptr;
}

bool AudioSource::isPlaying() const {
  return voice_ != 0 && voiceBackend_ == &audioBackend() && audioBackend().isPlaying(voice_);
}

void AudioSource::onEnable() {
  if (playOnAwake_ && clip_) play();
}
void AudioSource::onDisable() { stop(); }
void AudioSource::onDestroy() { stop(); }

}  // namespace engine
