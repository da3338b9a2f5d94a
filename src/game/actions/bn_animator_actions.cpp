/*
 * Plays or freezes animator states on behalf of a state machine. Entering an action looks up the
 * animator and keeps it in _animator; play and freeze use only that kept reference and do nothing
 * when it is empty.
 */
#include "game/actions/bn_animator_actions.h"

#include "engine/object/scene_object.h"

engine::Animator* BNAnimatorActionBase::findAnimator() {
  engine::SceneObject* target = resolve(gameObject);
  _animator = target ? target->getComponent<engine::Animator>() : nullptr;
  return _animator.get();
}

void BNAnimatorActionBase::play(std::optional<float> normalizedTime) {
  engine::Animator* animator = _animator.get();
  if (!animator) return;
  // The animator has one layer; "unset" (-1) picks it.
  const int onLayer = layer.isNone() ? 0 : layer.value();
  const std::string state = stateName.value();
  // Without a time, a state already playing carries on; with one, it is played again from that
  // time, on every update if the action repeats.
  if (!normalizedTime && animator->currentStateInfo(onLayer).isName(state)) return;
  animator->play(state, onLayer, normalizedTime.value_or(0.0f));
}

void BNAnimatorActionBase::freeze(float normalizedTime) {
  engine::Animator* animator = _animator.get();
  if (!animator) return;
  play(normalizedTime);
  // A zero step applies the pose without moving time on, and must come before the animator is
  // disabled.
  animator->update(0);
  animator->setEnabled(false);
}

void BNAnimatorPlay::reset() {
  gameObject = {};
  gameObject.useOwner = false;
  stateName = {};
  layer = {};
  normalizedTime = {};
  everyFrame = false;
}

void BNAnimatorPlay::playOnce() {
  engine::Animator* animator = _animator.get();
  if (!animator) return;
  // An earlier freeze may have left the animator disabled.
  if (!animator->enabled()) animator->setEnabled(true);
  play(normalizedTime.isNone() ? std::nullopt : std::optional<float>(normalizedTime.value()));
}

void BNAnimatorPlay::onEnter() {
  findAnimator();
  playOnce();
  // Repeating needs an object to repeat on.
  if (!everyFrame || !resolve(gameObject)) finish();
}

void BNAnimatorPlay::onUpdate() { playOnce(); }

void BNAnimatorStop::onEnter() {
  if (findAnimator()) freeze(normalizedTime.isNone() ? 0.0f : normalizedTime.value());
  finish();
}

void BNAnimatorStopStart::onEnter() {
  if (findAnimator()) freeze(0);
  finish();
}
