#pragma once
// State actions that play and stop sounds. The play actions go through the BNAudioCtrl of the
// machine's own object (added when missing), so a loop started twice plays once and the loops
// stop with the object; the stop actions stop a looped sound of the audio manager by name.
//
// `audioClip` is a sound resource, written {"res": "Audio/DoorOpen"} or "Audio/DoorOpen"; a
// missing clip is a load error. `audioID` names a clip under the game's audio folder.
#include <memory>

#include "audio/bn_audio_ctrl.h"
#include "engine/fsm/fsm_params.h"
#include "engine/fsm/state_action.h"
#include "engine/object/registry.h"
#include "engine/scene/resource_field.h"
#include "engine/sound/audio_clip.h"

// The parameters of both play actions and the sound player they reach.
class BNAudioPlayBase : public engine::FsmStateAction {
 public:
  engine::FsmBool isLoop{false};
  engine::FsmFloat delayTime{0.0f};
  engine::FsmBool stopOnExit{false};

 protected:
  template <class T>
  static void reflectPlay(engine::ClassBuilder<T>& b) {
    b.template field<engine::FsmBool>("isLoop", &T::isLoop)
        .template field<engine::FsmFloat>("delayTime", &T::delayTime)
        .template field<engine::FsmBool>("stopOnExit", &T::stopOnExit);
  }
  // The BNAudioCtrl of the machine's object, added when missing; kept in m_BNAudioCtrl.
  BNAudioCtrl* audioCtrl();
  // A loop asked to stop when the state is left.
  bool stopsOnExit() const { return isLoop.value() && stopOnExit.value(); }

  engine::Ref<BNAudioCtrl> m_BNAudioCtrl;
};

// Plays `audioClip` (after `delayTime` seconds; looped with isLoop) and finishes.
class BNAudioPlay : public BNAudioPlayBase {
 public:
  std::shared_ptr<engine::AudioClip> audioClip;

  void onEnter() override;
  void onExit() override;

  static void reflect(engine::ClassBuilder<BNAudioPlay>& b) {
    b.field("audioClip", &BNAudioPlay::audioClip);
    reflectPlay(b);
  }
};

// Plays the clip `audioID` of the audio folder and finishes. Stopping on exit finds the loop by
// the clip's own name, so it works for clips directly under the audio folder.
class BNAudioIDPlay : public BNAudioPlayBase {
 public:
  engine::FsmString audioID;

  void onEnter() override;
  void onExit() override;

  static void reflect(engine::ClassBuilder<BNAudioIDPlay>& b) {
    b.field("audioID", &BNAudioIDPlay::audioID);
    reflectPlay(b);
  }
};

// Stops the looped sound of `audioClip`'s name and finishes.
class BNAudioStop : public engine::FsmStateAction {
 public:
  std::shared_ptr<engine::AudioClip> audioClip;

  void onEnter() override;

  static void reflect(engine::ClassBuilder<BNAudioStop>& b) { b.field("audioClip", &BNAudioStop::audioClip); }
};

// Stops the looped sound of the clip `audioID` of the audio folder (nothing when the clip does
// not load) and finishes.
class BNAudioIDStop : public engine::FsmStateAction {
 public:
  engine::FsmString audioID;

  void onEnter() override;

  static void reflect(engine::ClassBuilder<BNAudioIDStop>& b) { b.field("audioID", &BNAudioIDStop::audioID); }
};
