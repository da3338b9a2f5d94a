#pragma once
// A component that plays one clip at a time through the current audio backend: clip, loop,
// play-on-create (plays when enabled with a clip set), volume (0..1, applied at once to a
// playing voice). Disabling or destroying the source stops its voice.
#include <memory>

#include "engine/object/component.h"
#include "engine/object/registry.h"
#include "engine/sound/audio_backend.h"
#include "engine/sound/audio_clip.h"

namespace engine {

class AudioSource : public Component {
 public:
  static void reflect(ClassBuilder<AudioSource>& b);

  std::shared_ptr<AudioClip> clip() const { return clip_; }
  // Changing the clip stops the voice of the old one.
  void setClip(std::shared_ptr<AudioClip> clip);
  bool loop() const { return loop_; }
  void setLoop(bool loop) { loop_ = loop; }
  bool playOnAwake() const { return playOnAwake_; }
  void setPlayOnAwake(bool play) { playOnAwake_ = play; }
  float volume() const { return volume_; }
  void setVolume(float volume);

  // Starts the clip from its beginning (restarting a playing one); nothing without a clip or
  // while the source is not active and enabled.
  void play();
  void stop();
  // True from play() until the clip ends (never for looped clips) or stop().
  bool isPlaying() const;

 protected:
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  std::shared_ptr<AudioClip> clip_;
  bool loop_ = false;
  bool playOnAwake_ = true;
  float volume_ = 1;
  VoiceId voice_ = 0;
  const AudioBackend* voiceBackend_ = nullptr;  // a voice of a replaced backend is gone
};

}  // namespace engine
