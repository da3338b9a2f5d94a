// The silent mixer: a voice is playing from its start until its clip's length of game time has
// passed (looped voices until stopped), so code that cleans up finished one-shots behaves as
// with real sound. Time spent paused does not count.
#include <map>
#include <optional>

#include "engine/runtime/time.h"
#include "engine/sound/audio_backend.h"

namespace engine {
namespace {

class NullAudioBackend final : public AudioBackend {
 public:
  const char* name() const override { return "null"; }

  VoiceId play(const AudioClip& clip, bool loop, float volume) override {
    VoiceId id = next_++;
    voices_[id] = Voice{pausedSince_.value_or(Time::time()), clip.length(), loop, volume};
    return id;
  }
  void stop(VoiceId voice) override { voices_.erase(voice); }
  void setVolume(VoiceId voice, float volume) override {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
  }
  bool isPlaying(VoiceId voice) const override {
    auto it = voices_.find(voice);
    return it != voices_.end() && playing(it->second);
  }
  int playingCount() const override {
    int n = 0;
    for (auto& [id, v] : voices_) n += playing(v) ? 1 : 0;
    return n;
  }
  void setPaused(bool paused) override {
    if (paused == pausedSince_.has_value()) return;
    if (paused) {
      pausedSince_ = Time::time();
      return;
    }
    // Every voice goes on from where it was when the pause began.
    for (auto& [id, v] : voices_) v.start += Time::time() - *pausedSince_;
    pausedSince_.reset();
  }
  int pausedCount() const override { return pausedSince_ ? playingCount() : 0; }

 private:
  struct Voice {
    double start;
    double length;
    bool loop;
    float volume;
  };
  bool playing(const Voice& v) const { return v.loop || pausedSince_.value_or(Time::time()) - v.start < v.length; }
  std::map<VoiceId, Voice> voices_;
  std::optional<double> pausedSince_;
  VoiceId next_ = 1;
};

}  // namespace

std::unique_ptr<AudioBackend> createNullAudioBackend() { return std::make_unique<NullAudioBackend>(); }

}  // namespace engine
