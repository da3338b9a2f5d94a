// SDL_mixer: each voice takes a mixer channel; decoded chunks are cached per file. A channel
// that finished is reused by later voices, so a voice remembers its channel's generation and
// reads as stopped once another voice owns that channel.
#include <SDL.h>

#include <map>
#include <vector>

#include "engine/platform/log.h"
#include "engine/sound/audio_backend.h"
#include "engine/sound/mixer_library.h"

namespace engine {
namespace {

constexpr int kChannels = 32;

int mixVolume(float v) { return static_cast<int>((v < 0 ? 0 : v > 1 ? 1 : v) * MIX_MAX_VOLUME + 0.5f); }

class SdlMixerBackend final : public AudioBackend {
 public:
  // The reason when no device opens; the caller says it once.
  Status open() {
    std::string why;
    mix_ = mixerLibrary(why);
    if (!mix_) return Error{why};
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return Error{std::string("cannot start SDL audio: ") + SDL_GetError()};
    mix_->init(MIX_INIT_OGG);
    if (mix_->openAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
      Error failed{std::string("cannot open the audio device: ") + SDL_GetError()};
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return failed;
    }
    mix_->allocateChannels(kChannels);
    owners_.assign(kChannels, 0);
    opened_ = true;
    return Status::success();
  }
  ~SdlMixerBackend() override {
    if (!opened_) return;
    mix_->haltChannel(-1);
    for (auto& [file, chunk] : chunks_) mix_->freeChunk(chunk);
    mix_->closeAudio();
    mix_->quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  const char* name() const override { return "sdl"; }

  VoiceId play(const AudioClip& clip, bool loop, float volume) override {
    Mix_Chunk* chunk = chunkFor(clip);
    if (!chunk) return 0;
    int channel = mix_->playChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) {
      log::warning("audio: no free channel for \"" + clip.name() + "\"");
      return 0;
    }
    mix_->volume(channel, mixVolume(volume));
    if (paused_) mix_->pause(channel);
    VoiceId id = next_++;
    // The channel's previous voice has ended; forget it so the table stays small.
    channels_.erase(owners_[static_cast<std::size_t>(channel)]);
    owners_[static_cast<std::size_t>(channel)] = id;
    channels_[id] = channel;
    return id;
  }
  void stop(VoiceId voice) override {
    if (int ch = channelOf(voice); ch >= 0) mix_->haltChannel(ch);
    channels_.erase(voice);
  }
  void setVolume(VoiceId voice, float volume) override {
    if (int ch = channelOf(voice); ch >= 0) mix_->volume(ch, mixVolume(volume));
  }
  bool isPlaying(VoiceId voice) const override {
    int ch = channelOf(voice);
    return ch >= 0 && mix_->playing(ch);
  }
  int playingCount() const override { return mix_->playing(-1); }
  void setPaused(bool paused) override {
    paused_ = paused;
    if (paused) mix_->pause(-1);
    else mix_->resume(-1);
  }
  int pausedCount() const override { return mix_->paused(-1); }

 private:
  int channelOf(VoiceId voice) const {
    auto it = channels_.find(voice);
    if (it == channels_.end() || owners_[static_cast<std::size_t>(it->second)] != voice) return -1;
    return it->second;
  }
  Mix_Chunk* chunkFor(const AudioClip& clip) {
    if (auto it = chunks_.find(clip.file()); it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = mix_->loadWav(clip.file().c_str());
    if (!chunk) log::error("audio: " + clip.file() + ": cannot decode: " + SDL_GetError());
    else chunks_[clip.file()] = chunk;
    return chunk;
  }

  const MixerLibrary* mix_ = nullptr;
  bool opened_ = false;
  bool paused_ = false;
  std::map<std::string, Mix_Chunk*> chunks_;
  std::vector<VoiceId> owners_;  // channel -> the voice that last started on it
  std::map<VoiceId, int> channels_;
  VoiceId next_ = 1;
};

}  // namespace

Result<std::unique_ptr<AudioBackend>> createSdlMixerBackend() {
  auto backend = std::make_unique<SdlMixerBackend>();
  if (auto st = backend->open(); !st) return Error{st.error()};
  return std::unique_ptr<AudioBackend>(std::move(backend));
}

}  // namespace engine
