#pragma once
// Plays sounds for one scene object of a level (the level's state actions call it): sound ids
// are clips under the game's audio folder, a play may wait some seconds of game time, and the
// looped clips it started stop when the component is disabled (also when its object goes with
// the level's scene). Main thread.
#include <map>
#include <memory>
#include <string>

#include "engine/object/component.h"
#include "engine/object/registry.h"
#include "engine/runtime/routine.h"
#include "engine/sound/audio_clip.h"

class BNAudioCtrl : public engine::Behaviour {
 public:
  static void reflect(engine::ClassBuilder<BNAudioCtrl>& b) {
    b.method("PlaySFX", &BNAudioCtrl::PlaySFX)
        .method("PlayLoopSFX", &BNAudioCtrl::PlayLoopSFX)
        .method("StopLoopSFX", &BNAudioCtrl::StopLoopSFX);
  }

  // Delays of this many seconds or less play at once.
  static constexpr float ImmediateDelay = 0.00001f;

  // By sound id (the clip at BNConfig's audio folder + id; a missing clip plays nothing).
  void PlaySFXFSMAction(const std::string& audioID, float delayTime, bool loop);
  void PlaySFX(std::string audioID);
  void PlayLoopSFX(std::string audioID);
  void StopLoopSFX(std::string audioID);
  // By clip (a null clip plays nothing).
  void PlaySoundFSMAction(const std::shared_ptr<engine::AudioClip>& audioClip, float delayTime, bool loop);
  void PlaySound(const std::shared_ptr<engine::AudioClip>& audioClip);
  void PlayLoopSound(const std::shared_ptr<engine::AudioClip>& audioClip);
  void StopLoopSound(const std::shared_ptr<engine::AudioClip>& audioClip);

  // The looped clips this component started and has not stopped, by clip name.
  const std::map<std::string, std::shared_ptr<engine::AudioClip>>& Sounds() const { return m_sounds; }

 protected:
  void onDisable() override;

 private:
  static std::shared_ptr<engine::AudioClip> loadClip(const std::string& audioID);
  void play(const std::shared_ptr<engine::AudioClip>& audioClip, float delayTime, bool loop);
  void playSound(const std::shared_ptr<engine::AudioClip>& audioClip, bool loop);
  static engine::Routine delayPlaySound(BNAudioCtrl* self, std::shared_ptr<engine::AudioClip> audioClip, bool loop,
                                        float time);

  std::map<std::string, std::shared_ptr<engine::AudioClip>> m_sounds;
};
