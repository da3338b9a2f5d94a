/*
 * Wraps one engine audio source together with its clip and name. The factories and both Init
 * overloads end in attach(), which adds the source component on first use and reuses it
 * afterwards, so a change of music keeps the same component. Playback calls look the source up
 * through a Ref each time and do nothing once it is gone.
 */
#include "audio/ot_base_audio.h"

#include "engine/object/world.h"
#include "engine/scene/resources.h"

std::unique_ptr<OTBaseAudio> OTBaseAudio::CreateBGMusic(engine::SceneObject* root, const std::string& file) {
  return CreateBGSound(root, file, true, false);
}

bool OTBaseAudio::ChangeBGMusic(OTBaseAudio& sound, engine::SceneObject* root, const std::string& file) {
  return sound.Init(root, file, true, false);
}

std::unique_ptr<OTBaseAudio> OTBaseAudio::CreateBGSound(engine::SceneObject* root, const std::string& file, bool loop,
                                                        bool playOnAwake) {
  auto audio = std::make_unique<OTBaseAudio>();
  if (!audio->Init(root, file, loop, playOnAwake)) return nullptr;
  return audio;
}

std::unique_ptr<OTBaseAudio> OTBaseAudio::CreateBGSound(engine::SceneObject* root,
                                                        std::shared_ptr<engine::AudioClip> audioClip,
                                                        const std::string& file, bool loop, bool playOnAwake) {
  auto audio = std::make_unique<OTBaseAudio>();
  if (!audio->Init(root, std::move(audioClip), file, loop, playOnAwake)) return nullptr;
  return audio;
}

bool OTBaseAudio::Init(engine::SceneObject* root, const std::string& file, bool loop, bool playOnAwake) {
  auto clip = engine::Resources::load<engine::AudioClip>(file);
  // The clip goes in as a copy because m_asset takes it afterwards; m_asset changes only after
  // attach() has succeeded, so a failed load keeps the previous clip.
  if (!attach(root, clip, file, loop, playOnAwake)) return false;
  m_asset = std::move(clip);
  return true;
}

bool OTBaseAudio::Init(engine::SceneObject* root, std::shared_ptr<engine::AudioClip> audioClip, const std::string& file,
                       bool loop, bool playOnAwake) {
  if (!attach(root, std::move(audioClip), file, loop, playOnAwake)) return false;
  m_asset = nullptr;
  return true;
}

bool OTBaseAudio::attach(engine::SceneObject* root, std::shared_ptr<engine::AudioClip> clip, const std::string& file,
                         bool loop, bool playOnAwake) {
  // Both refusals come before the first write, so a failure leaves file, name, loop flag and clip
  // as they were.
  if (!clip) return false;
  if (!m_AudioSource) {
    if (!root) return false;
    m_AudioSource = root->addComponent<engine::AudioSource>();
  }
  m_file = file;
  m_AudioSource->setLoop(loop);
  m_AudioSource->setPlayOnAwake(playOnAwake);
  // Read before the next statement moves the clip away, which leaves the pointer null.
  m_name = clip->name();
  m_AudioSource->setClip(std::move(clip));
  return true;
}

void OTBaseAudio::Play() {
  if (auto* source = m_AudioSource.get()) source->play();
}

void OTBaseAudio::Stop() {
  if (auto* source = m_AudioSource.get()) source->stop();
}

void OTBaseAudio::Destroy() {
  if (auto* source = m_AudioSource.get()) {
    source->stop();
    engine::destroy(source);
  }
  // The neighbours' pointers are not repaired here, so code walking the list must unlink this
  // audio or read Next beforehand.
  Next = nullptr;
  Prev = nullptr;
  m_AudioSource = nullptr;
  m_asset = nullptr;
}

float OTBaseAudio::Volume() const {
  auto* source = m_AudioSource.get();
  return source ? source->volume() : 0.0f;
}

void OTBaseAudio::Volume(float volume) {
  if (auto* source = m_AudioSource.get()) source->setVolume(volume);
}

bool OTBaseAudio::IsDelete() const {
  auto* source = m_AudioSource.get();
  if (!source) return true;
  // The mark counts for looped sources only. A one-shot is judged by playback alone, so it has to
  // be started before a clean-up looks at it.
  if (source->loop()) return m_isDelete;
  return !source->isPlaying();
}
