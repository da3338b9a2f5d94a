#pragma once
// State actions that drive the animator of an object (the machine's own by default): play a
// state, or freeze the object on a pose of a state. An object that is gone or has no animator
// makes them do nothing but finish.
//
// `layer` left out means "the layer that holds the state"; `normalizedTime` left out in
// BNAnimatorPlay means "carry on if the state is already playing, else from its start".
#include <optional>

#include "engine/anim/animator.h"
#include "engine/fsm/fsm_params.h"
#include "engine/fsm/state_action.h"
#include "engine/object/registry.h"

// The parameters every animator action has, and the animator they reached last.
class BNAnimatorActionBase : public engine::FsmStateAction {
 public:
  engine::FsmOwnerDefault gameObject;
  engine::FsmString stateName;
  engine::FsmInt layer;

 protected:
  template <class T>
  static engine::ClassBuilder<T>& reflectTarget(engine::ClassBuilder<T>& b) {
    return b.template field<engine::FsmOwnerDefault>("gameObject", &T::gameObject)
        .template field<engine::FsmString>("stateName", &T::stateName)
        .template field<engine::FsmInt>("layer", &T::layer);
  }
  // Finds the animator of `gameObject` and keeps it in _animator (null when there is none).
  engine::Animator* findAnimator();
  // Plays stateName at `normalizedTime` (nullopt: keep the time of a state already playing).
  void play(std::optional<float> normalizedTime);
  // Plays stateName at `normalizedTime`, applies the pose at once and disables the animator.
  void freeze(float normalizedTime);

  engine::Ref<engine::Animator> _animator;
};

class BNAnimatorPlay : public BNAnimatorActionBase {
 public:
  engine::FsmFloat normalizedTime;
  bool everyFrame = false;

  void onEnter() override;
  void onUpdate() override;
  void reset() override;

  static void reflect(engine::ClassBuilder<BNAnimatorPlay>& b) {
    reflectTarget(b)
        .field("normalizedTime", &BNAnimatorPlay::normalizedTime)
        .field("everyFrame", &BNAnimatorPlay::everyFrame);
  }

 private:
  void playOnce();
};

// Freezes the object on the pose at `normalizedTime` (0 when left out) of `stateName`.
class BNAnimatorStop : public BNAnimatorActionBase {
 public:
  engine::FsmFloat normalizedTime;

  void onEnter() override;

  static void reflect(engine::ClassBuilder<BNAnimatorStop>& b) {
    reflectTarget(b)
        .field("normalizedTime", &BNAnimatorStop::normalizedTime);
  }
};

// Freezes the object on the first frame of `stateName`.
class BNAnimatorStopStart : public BNAnimatorActionBase {
 public:
  void onEnter() override;

  static void reflect(engine::ClassBuilder<BNAnimatorStopStart>& b) {
    reflectTarget(b);
  }
};
