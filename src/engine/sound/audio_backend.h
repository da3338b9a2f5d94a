#pragma once
// The mixer behind audio sources. One backend is current, chosen by name at start-up by
// installSound(): "sdl" plays through SDL_mixer (a channel per playing voice), "null" plays
// nothing but keeps the same timing (a voice plays for its clip's length of game time), for
// headless runs.
#include <memory>
#include <string>

#include "engine/platform/result.h"
#include "engine/sound/audio_clip.h"

namespace engine {

// A playing voice, as the backend numbers it; 0 is "none".
using VoiceId = unsigned long;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual const char* name() const = 0;
  // Starts a voice at `volume` (0..1); 0 when it cannot start (logged).
  virtual VoiceId play(const AudioClip& clip, bool loop, float volume) = 0;
  // Stopping a voice that has ended (or 0) does nothing.
  virtual void stop(VoiceId voice) = 0;
  virtual void setVolume(VoiceId voice, float volume) = 0;
  // A paused voice still counts as playing: it goes on where it stopped.
  virtual bool isPlaying(VoiceId voice) const = 0;
  // Voices playing now (tests and the overlay).
  virtual int playingCount() const = 0;
  // Pauses every voice, and those started while paused, until resumed (the application went to
  // the background and came back).
  virtual void setPaused(bool paused) = 0;
  // Voices paused now.
  virtual int pausedCount() const = 0;
};

// The backend every audio source uses (a null backend until installSound() picks one).
AudioBackend& audioBackend();
// Replaces the backend (installSound, tests); voices of the old one are dropped.
void setAudioBackend(std::unique_ptr<AudioBackend> backend);

// The backends of the start-up table (sound.h); the SDL mixer gives the reason when no device
// opens (its library missing, no audio driver, no device).
std::unique_ptr<AudioBackend> createNullAudioBackend();
Result<std::unique_ptr<AudioBackend>> createSdlMixerBackend();

}  // namespace engine
