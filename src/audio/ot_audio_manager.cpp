/*
 * Holds one music object and a linked list of the sounds it has started; looped sounds are also
 * registered by name in m_soundDic. The list owns the sounds, while the registry only points at
 * them. Stopping a loop silences it, flags it and drops its name, but the object stays in the list
 * until Update unlinks and deletes it.
 */
#include "audio/ot_audio_manager.h"

#include "data/user_data_manager.h"
#include "engine/platform/log.h"

namespace {

// Volumes are kept as percentages, while OTBaseAudio is given a fraction: 35 becomes 0.35. Nothing
// is clamped here.
float fraction(int percent) { return static_cast<float>(percent) * 0.01f; }

}  // namespace

OTAudioManager& OTAudioManager::Create(engine::SceneObject* audioRoot) {
  s_instance = std::make_unique<OTAudioManager>(audioRoot);
  // The handler looks the manager up on every call instead of capturing it, so it never holds a
  // pointer to one that has since been replaced.
  BNUserDataManager::SP().SetVolumeHandler([](int musicVolume, int soundVolume) {
    if (OTAudioManager* manager = SP()) {
      manager->MusicVolume(musicVolume);
      manager->SoundVolume(soundVolume);
    }
  });
  return *s_instance;
}

OTAudioManager::OTAudioManager(engine::SceneObject* go) : m_audioRoot(go) {
  m_soundDic.reserve(16);
  MusicVolume(100);
  SoundVolume(100);
}

OTAudioManager::~OTAudioManager() {
  // unlink moves m_lists on to the next sound, which is what ends this loop.
  while (m_lists) {
    OTBaseAudio* audio = m_lists;
    unlink(audio);
    delete audio;
  }
}

// Gives paths the form used for registry names: "sfx/ui/click" becomes "click". Files in different
// folders with the same last part therefore share one entry, and the second loop is not started.
std::string OTAudioManager::SoundName(const std::string& file) {
  auto slash = file.rfind('/');
  return slash == std::string::npos ? file : file.substr(slash + 1);
}

bool OTAudioManager::hasRoot(const std::string& file) const {
  if (AudioRoot()) return true;
  engine::log::warning("OTAudioManager: the audio root is gone; \"" + file + "\" not played");
  return false;
}

void OTAudioManager::PlayMusic(const std::string& file) {
  if (file.empty()) return;
  if (m_music && m_music->File() == file) return;
  if (!hasRoot(file)) return;
  if (m_music) {
    // An existing music object is switched to the new file rather than created again.
    if (!OTBaseAudio::ChangeBGMusic(*m_music, AudioRoot(), file)) {
      engine::log::warning("OTAudioManager: no music clip at \"" + file + "\"");
      return;
    }
  } else {
    m_music = OTBaseAudio::CreateBGMusic(AudioRoot(), file);
    if (!m_music) {
      engine::log::warning("OTAudioManager: no music clip at \"" + file + "\"");
      return;
    }
  }
  m_music->Volume(fraction(m_musicVolume));
  m_music->Play();
}

void OTAudioManager::StopMusic(const std::string& file) {
  if (file.empty() || !m_music || m_music->File() == file) return;
  m_music->Stop();
}

void OTAudioManager::PlaySound(const std::string& file, bool loop) {
  if (file.empty()) return;
  playSound(SoundName(file), loop, [&] {
    auto audio = OTBaseAudio::CreateBGSound(AudioRoot(), file, loop, false);
    if (!audio) engine::log::warning("OTAudioManager: no sound clip at \"" + file + "\"");
    return audio;
  });
}

void OTAudioManager::PlaySound(const std::shared_ptr<engine::AudioClip>& clip, bool loop) {
  if (!clip) return;
  playSound(clip->name(), loop, [&] { return OTBaseAudio::CreateBGSound(AudioRoot(), clip, "", loop, false); });
}

// The sound is made through a callback so that no clip is loaded until the duplicate, volume and
// root checks have passed.
void OTAudioManager::playSound(const std::string& name, bool loop,
                               const std::function<std::unique_ptr<OTBaseAudio>()>& create) {
  if (loop && m_soundDic.count(name)) return;
  // A looped sound starts even while the sound is off, so raising the volume makes it heard;
  // a one-shot sound would only be silent.
  if (!loop && m_soundVolume == 0) return;
  if (!hasRoot(name)) return;
  std::unique_ptr<OTBaseAudio> created = create();
  if (!created) return;
  // From here the raw pointer belongs to the list, which it joins below; Update or the destructor
  // deletes it.
  OTBaseAudio* audio = created.release();
  if (loop) m_soundDic[name] = audio;
  // The volume goes first so that a quiet sound never starts at full volume.
  audio->Volume(fraction(m_soundVolume));
  audio->Play();
  audio->Next = m_lists;
  if (m_lists) m_lists->Prev = audio;
  m_lists = audio;
}

void OTAudioManager::StopSound(const std::string& file) {
  if (file.empty()) return;
  stopSound(SoundName(file));
}

void OTAudioManager::StopSound(const std::shared_ptr<engine::AudioClip>& clip) {
  if (clip) stopSound(clip->name());
}

void OTAudioManager::stopSound(const std::string& name) {
  auto it = m_soundDic.find(name);
  if (it == m_soundDic.end()) return;
  it->second->Stop();
  // Deletion is left to Update, because the sound is still linked in the list.
  it->second->IsDelete(true);
  m_soundDic.erase(it);
}

// Reaches looped sounds only; one-shot sounds are not in the registry and play on.
void OTAudioManager::StopAllSound() {
  for (auto& [name, audio] : m_soundDic) {
    audio->Stop();
    audio->IsDelete(true);
  }
  m_soundDic.clear();
}

void OTAudioManager::MusicVolume(int value) {
  if (value == m_musicVolume) return;
  m_musicVolume = value;
  // With no music yet the value is just stored, and PlayMusic applies it later.
  if (m_music) m_music->Volume(fraction(value));
}

void OTAudioManager::SoundVolume(int value) {
  if (value == m_soundVolume) return;
  m_soundVolume = value;
  // One-shot sounds already playing keep the volume they started with.
  for (auto& [name, audio] : m_soundDic) audio->Volume(fraction(value));
}

// The pointer is borrowed: once the loop is stopped, the next Update deletes the sound, so it
// should not be stored.
const OTBaseAudio* OTAudioManager::LoopedSound(const std::string& name) const {
  auto it = m_soundDic.find(name);
  return it == m_soundDic.end() ? nullptr : it->second;
}

void OTAudioManager::unlink(OTBaseAudio* audio) {
  // A sound without Prev is the head of the list, so the head itself has to move.
  if (audio->Prev) audio->Prev->Next = audio->Next;
  else m_lists = audio->Next;
  if (audio->Next) audio->Next->Prev = audio->Prev;
  audio->Next = audio->Prev = nullptr;
}

void OTAudioManager::Update() {
  OTBaseAudio* audio = m_lists;
  while (audio) {
    // Read before the sound may be deleted, since its Next is gone afterwards.
    OTBaseAudio* next = audio->Next;
    if (audio->IsDelete()) {
      unlink(audio);
      // A looped sound whose source vanished (its root destroyed) is still registered; the
      // registry must not keep pointing at it.
      std::erase_if(m_soundDic, [audio](const auto& entry) { return entry.second == audio; });
      audio->Destroy();
      delete audio;
    }
    audio = next;
  }
}
