/*
 * Calls by id load a clip first, and both kinds of play call end in playSound, at once or after a
 * routine has waited. playSound passes the clip to the audio manager and records loops in
 * m_sounds. That record makes a repeated loop start do nothing and lets onDisable stop what is
 * still looping.
 */
#include "audio/bn_audio_ctrl.h"

#include "audio/ot_audio_manager.h"
#include "data/bn_config.h"
#include "engine/scene/resources.h"

std::shared_ptr<engine::AudioClip> BNAudioCtrl::loadClip(const std::string& audioID) {
  return engine::Resources::load<engine::AudioClip>(BNConfig::AudioRootPath() + audioID);
}

void BNAudioCtrl::PlaySFXFSMAction(const std::string& audioID, float delayTime, bool loop) {
  play(loadClip(audioID), delayTime, loop);
}

void BNAudioCtrl::PlaySFX(std::string audioID) {
  if (auto clip = loadClip(audioID)) playSound(clip, false);
}

void BNAudioCtrl::PlayLoopSFX(std::string audioID) {
  if (auto clip = loadClip(audioID)) playSound(clip, true);
}

void BNAudioCtrl::StopLoopSFX(std::string audioID) {
  auto it = m_sounds.find(audioID);
  if (it == m_sounds.end()) return;
  if (OTAudioManager* manager = OTAudioManager::SP()) manager->StopSound(it->second);
  m_sounds.erase(it);
}

void BNAudioCtrl::PlaySoundFSMAction(const std::shared_ptr<engine::AudioClip>& audioClip, float delayTime, bool loop) {
  play(audioClip, delayTime, loop);
}

void BNAudioCtrl::PlaySound(const std::shared_ptr<engine::AudioClip>& audioClip) {
  if (audioClip) playSound(audioClip, false);
}

void BNAudioCtrl::PlayLoopSound(const std::shared_ptr<engine::AudioClip>& audioClip) {
  if (audioClip) playSound(audioClip, true);
}

void BNAudioCtrl::StopLoopSound(const std::shared_ptr<engine::AudioClip>& audioClip) {
  if (!audioClip) return;
  auto it = m_sounds.find(audioClip->name());
  // Two clips can share a name, so the entry must hold this very clip; otherwise another clip's
  // loop would be stopped.
  if (it == m_sounds.end() || it->second != audioClip) return;
  if (OTAudioManager* manager = OTAudioManager::SP()) manager->StopSound(audioClip);
  m_sounds.erase(it);
}

void BNAudioCtrl::play(const std::shared_ptr<engine::AudioClip>& audioClip, float delayTime, bool loop) {
  if (!audioClip) return;
  // Zero and negative delays also take this branch, so no routine is started for them.
  if (delayTime <= ImmediateDelay) playSound(audioClip, loop);
  else engine::startRoutine(this, delayPlaySound(this, audioClip, loop, delayTime));
}

void BNAudioCtrl::playSound(const std::shared_ptr<engine::AudioClip>& audioClip, bool loop) {
  // Only loops are limited to one per clip name; one-shot sounds may overlap themselves.
  if (loop && m_sounds.count(audioClip->name())) return;
  if (OTAudioManager* manager = OTAudioManager::SP()) manager->PlaySound(audioClip, loop);
  if (loop) m_sounds[audioClip->name()] = audioClip;
}

// The routine ends with the component's object (deactivated or destroyed), so nothing plays then.
engine::Routine BNAudioCtrl::delayPlaySound(BNAudioCtrl* self, std::shared_ptr<engine::AudioClip> audioClip, bool loop,
                                            float time) {
  // The clip is a by-value parameter, so the routine itself keeps it alive during the wait; a
  // reference could dangle by then.
  co_await engine::waitSeconds(time);
  self->playSound(audioClip, loop);
}

void BNAudioCtrl::onDisable() {
  if (OTAudioManager* manager = OTAudioManager::SP())
    for (auto& [name, clip] : m_sounds) manager->StopSound(clip);
  // Names left behind would make playSound ignore the same loops once the component is enabled
  // again.
  m_sounds.clear();
}

