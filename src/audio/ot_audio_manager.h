#pragma once
// The audio manager: one music track and any number of sounds, each on its own audio source on
// one persistent scene object (the audio root), with music and sound volumes in whole percent
// (applied as percent x 0.01). Looped sounds are registered by name (the part of a resource
// path after the last "/", or a clip's name), so a looped sound never runs twice and stops by
// name. One-shot sounds run to their end; Update() (end of frame, after the event bus and the
// scheduler) removes finished and stopped sounds. Main thread.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "audio/ot_base_audio.h"

class OTAudioManager {
 public:
  // Makes the run's manager on `audioRoot` (the director's persistent root), replacing an
  // earlier one, and lets the player's saved settings set its volumes from then on.
  static OTAudioManager& Create(engine::SceneObject* audioRoot);
  // The run's manager; nullptr until Create.
  static OTAudioManager* SP() { return s_instance.get(); }
  // Destroys the run's manager and its sources; SP() is nullptr again (tests).
  static void Destroy() { s_instance.reset(); }

  explicit OTAudioManager(engine::SceneObject* go);
  ~OTAudioManager();
  OTAudioManager(const OTAudioManager&) = delete;
  OTAudioManager& operator=(const OTAudioManager&) = delete;

  // Plays the music at the resource path; the track already set (playing or not) is left as it is.
  void PlayMusic(const std::string& file);
  // Stops the music unless `file` is empty or names the track already set; the music audio stays
  // for reuse.
  void StopMusic(const std::string& file);
  void PlaySound(const std::string& file, bool loop);
  void PlaySound(const std::shared_ptr<engine::AudioClip>& clip, bool loop);
  // Stops the looped sound of that name (its source goes at the next Update()).
  void StopSound(const std::string& file);
  void StopSound(const std::shared_ptr<engine::AudioClip>& clip);
  // Stops every looped sound; one-shot sounds and the music play on.
  void StopAllSound();

  int MusicVolume() const { return m_musicVolume; }
  void MusicVolume(int value);
  int SoundVolume() const { return m_soundVolume; }
  // Reaches the looped sounds at once; one-shot sounds keep the volume they started with.
  void SoundVolume(int value);

  // End-of-frame clean-up of finished one-shot sounds and stopped looped sounds.
  void Update();

  engine::SceneObject* AudioRoot() const { return m_audioRoot.get(); }

  // Inspection (tools, tests).
  const OTBaseAudio* Music() const { return m_music.get(); }
  const OTBaseAudio* LoopedSound(const std::string& name) const;
  std::size_t LoopedSoundCount() const { return m_soundDic.size(); }
  // Sound audios not yet cleaned up, newest first.
  const OTBaseAudio* SoundList() const { return m_lists; }

  // The sound name of a resource path: the part after the last "/".
  static std::string SoundName(const std::string& file);

 private:
  void playSound(const std::string& name, bool loop, const std::function<std::unique_ptr<OTBaseAudio>()>& create);
  void stopSound(const std::string& name);
  void unlink(OTBaseAudio* audio);
  bool hasRoot(const std::string& file) const;

  static inline std::unique_ptr<OTAudioManager> s_instance;

  std::unique_ptr<OTBaseAudio> m_music;
  // Looped sounds playing now; the audios belong to m_lists.
  std::unordered_map<std::string, OTBaseAudio*> m_soundDic;
  engine::Ref<engine::SceneObject> m_audioRoot;
  int m_musicVolume = 0;
  int m_soundVolume = 0;
  // Head of the list of sound audios not yet cleaned up (owned), newest first.
  OTBaseAudio* m_lists = nullptr;
};
