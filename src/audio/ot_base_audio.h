#pragma once
// One playing track of the audio manager: an audio source component on the audio root with its
// clip. Sound audios are linked in the manager's clean-up list (Next/Prev), which owns them;
// the music audio is owned by the manager and never linked. Main thread.
#include <memory>
#include <string>

#include "engine/object/object.h"
#include "engine/object/scene_object.h"
#include "engine/sound/audio_clip.h"
#include "engine/sound/audio_source.h"

class OTBaseAudio {
 public:
  OTBaseAudio() = default;
  OTBaseAudio(const OTBaseAudio&) = delete;
  OTBaseAudio& operator=(const OTBaseAudio&) = delete;
  ~OTBaseAudio() { Destroy(); }

  // A looped music audio on `root`, not playing yet; nullptr when `file` holds no clip.
  static std::unique_ptr<OTBaseAudio> CreateBGMusic(engine::SceneObject* root, const std::string& file);
  // Gives an existing music audio a new file (same source, looped, not playing); false, and
  // nothing changed, when `file` holds no clip.
  static bool ChangeBGMusic(OTBaseAudio& sound, engine::SceneObject* root, const std::string& file);
  // A sound audio on `root`; nullptr when `file` holds no clip (or the clip is null).
  static std::unique_ptr<OTBaseAudio> CreateBGSound(engine::SceneObject* root, const std::string& file, bool loop,
                                                    bool playOnAwake);
  static std::unique_ptr<OTBaseAudio> CreateBGSound(engine::SceneObject* root, std::shared_ptr<engine::AudioClip> audioClip,
                                                    const std::string& file, bool loop, bool playOnAwake);

  // Loads the clip at `file` and gives it to the source (added to `root` when this audio has
  // none yet). False, and nothing changed, when there is no clip there.
  bool Init(engine::SceneObject* root, const std::string& file, bool loop, bool playOnAwake);
  // The same with a clip handed in (m_asset stays empty).
  bool Init(engine::SceneObject* root, std::shared_ptr<engine::AudioClip> audioClip, const std::string& file, bool loop,
            bool playOnAwake);

  // Both do nothing when the source is gone.
  void Play();
  void Stop();
  // Stops the source, destroys its component (at the end of the frame) and drops the links and
  // the clip.
  void Destroy();

  const std::string& File() const { return m_file; }
  const std::string& Name() const { return m_name; }
  float Volume() const;
  void Volume(float volume);
  void IsDelete(bool value) { m_isDelete = value; }
  // Ready for clean-up: a looped sound once marked; any other once it is not playing (also when
  // its source is gone).
  bool IsDelete() const;
  engine::AudioSource* Source() const { return m_AudioSource.get(); }

  OTBaseAudio* Next = nullptr;
  OTBaseAudio* Prev = nullptr;

 private:
  bool attach(engine::SceneObject* root, std::shared_ptr<engine::AudioClip> clip, const std::string& file, bool loop,
              bool playOnAwake);

  engine::Ref<engine::AudioSource> m_AudioSource;
  std::shared_ptr<engine::AudioClip> m_asset;
  std::string m_file;
  std::string m_name;
  bool m_isDelete = false;
};
