/*
 * Starts and stops sounds for state machines. Play actions hand the sound to the BNAudioCtrl on
 * the machine's object and finish at once, leaving any delay to it; stop actions go straight to
 * the audio manager.
 */
#include "game/actions/bn_audio_actions.h"

#include "audio/ot_audio_manager.h"
#include "data/bn_config.h"
#include "engine/object/scene_object.h"
#include "engine/scene/resources.h"

namespace {
void stopLoop(const std::shared_ptr<engine::AudioClip>& clip) {
  if (OTAudioManager* manager = OTAudioManager::SP(); manager && clip) manager->StopSound(clip);
}
}  // namespace

BNAudioCtrl* BNAudioPlayBase::audioCtrl() {
  engine::SceneObject* go = owner();
  if (!go) return nullptr;
  BNAudioCtrl* ctrl = go->getComponent<BNAudioCtrl>();
  if (!ctrl) ctrl = go->addComponent<BNAudioCtrl>();
  m_BNAudioCtrl = ctrl;
  return ctrl;
}

void BNAudioPlay::onEnter() {
  if (BNAudioCtrl* ctrl = audioCtrl()) ctrl->PlaySoundFSMAction(audioClip, delayTime.value(), isLoop.value());
  finish();
}

void BNAudioPlay::onExit() {
  // Uses the reference kept on entry instead of audioCtrl(), which could add a component just to
  // stop a sound.
  if (BNAudioCtrl* ctrl = m_BNAudioCtrl.get(); ctrl && stopsOnExit()) ctrl->StopLoopSound(audioClip);
}

void BNAudioIDPlay::onEnter() {
  if (BNAudioCtrl* ctrl = audioCtrl()) ctrl->PlaySFXFSMAction(audioID.value(), delayTime.value(), isLoop.value());
  finish();
}

void BNAudioIDPlay::onExit() {
  if (BNAudioCtrl* ctrl = m_BNAudioCtrl.get(); ctrl && stopsOnExit()) ctrl->StopLoopSFX(audioID.value());
}

void BNAudioStop::onEnter() {
  stopLoop(audioClip);
  finish();
}

void BNAudioIDStop::onEnter() {
  // A load that yields no clip is harmless, since stopLoop ignores null.
  stopLoop(engine::Resources::load<engine::AudioClip>(BNConfig::AudioRootPath() + audioID.value()));
  finish();
}
