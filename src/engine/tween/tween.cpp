/*
 * Moves properties of live objects along eased curves, one step per frame. A factory builds a
 * tween from two closures that share a heap-held start value and puts it in the running list. The
 * frame hook advances that list: a tween waits out its delay, runs begin once, then apply on each
 * step. Stopping a single tween only clears its playing flag; the next pass drops the entry. The
 * queued flag follows list membership, so play knows whether the tween must be added again.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <vector>

#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_layout.h"
#include "engine/object/scene_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/frame_loop.h"
#include "engine/runtime/time.h"

namespace engine {

namespace {

std::vector<TweenHandle>& running() {
  static std::vector<TweenHandle> list;
  return list;
}

}  // namespace

void advanceAllTweens(float dt) {
  // Tweens started by completion callbacks join the list and first move next frame.
  auto& list = running();
  // The count is taken before callbacks run, and entries are reached by index because a callback
  // that starts a tween may reallocate the vector.
  std::size_t count = list.size();
  for (std::size_t i = 0; i < count && i < list.size(); ++i)
    if (list[i] && !list[i]->advance(dt)) {
      list[i]->queued_ = false;
      // Only nulled here so that indices hold during the pass; the erase below removes the gaps.
      list[i] = nullptr;
    }
  std::erase(list, nullptr);
}

namespace {

// A UI object's local position follows its anchors; bring it up to date before reading it.
Vec3 localPositionOf(Transform& t) {
  if (t.isUIRect()) applyLayout(static_cast<UIRect&>(t));
  return t.localPosition();
}

// A move tween: where the target is at the start, to `to`. Each step sets the position on the
// tween's own path (never adds to it), so when two tweens move one object the one that writes
// last wins and the last to finish decides where the object rests. UI objects keep their place
// as an anchored position, so that moves along the same path, and a later layout keeps them.
TweenHandle makeMove(Transform* transform, Vec2 to, bool onlyX, float duration) {
  struct State {
    Vec2 from, anchoredFrom;
  };
  // Shared by both closures: begin fills it, apply reads it on every step.
  auto state = std::make_shared<State>();
  Ref<Transform> ref(transform);
  auto begin = [state, ref] {
    Vec3 p = localPositionOf(*ref);
    state->from = {p.x, p.y};
    if (ref->isUIRect()) state->anchoredFrom = static_cast<UIRect&>(*ref).anchoredPosition();
  };
  auto apply = [state, ref, to, onlyX](float k) {
    // An x-only move keeps writing the y read at the start, so y changes made by others meanwhile
    // are overwritten.
    Vec2 target = onlyX ? Vec2{to.x, state->from.y} : to;
    // From x 100 to 300 at k = 0.25 the offset is 50: local x becomes 150, and an anchored x of
    // -20 becomes 30.
    Vec2 offset = (target - state->from) * k;
    if (ref->isUIRect()) static_cast<UIRect&>(*ref).setAnchoredPosition(state->anchoredFrom + offset);
    // z is read afresh on each step, so depth changes made during the move survive.
    Vec3 p = ref->localPosition();
    ref->setLocalPosition({state->from.x + offset.x, state->from.y + offset.y, p.z});
  };
  return startTween(std::make_shared<Tween>(Ref<Object>(transform), duration, begin, apply));
}

}  // namespace

Tween::Tween(Ref<Object> target, float duration, std::function<void()> begin, std::function<void(float)> apply)
    : target_(std::move(target)), duration_(std::max(0.0f, duration)), begin_(std::move(begin)),
      apply_(std::move(apply)) {}

Tween& Tween::setDelay(float seconds) {
  delay_ = std::max(0.0f, seconds);
  return *this;
}
Tween& Tween::setEase(Ease ease) {
  ease_ = ease;
  return *this;
}
Tween& Tween::onComplete(std::function<void()> callback) {
  complete_ = std::move(callback);
  return *this;
}

Tween& Tween::play() {
  if (playing_) return *this;
  playing_ = true;
  // Makes begin run again, so a replay starts from the target's value at that time, not from the
  // first run's.
  begun_ = false;
  elapsed_ = 0;
  // A tween stopped and replayed before the next pass, or replayed by its own completion callback,
  // is still listed; adding it again would advance it twice per frame.
  if (!queued_) startTween(shared_from_this());
  return *this;
}

void Tween::stop(bool complete) {
  if (!playing_) return;
  if (complete && target_) {
    // A tween stopped during its delay has not read its start values, which apply needs, such as
    // the y an x-only move keeps.
    if (!begun_ && begin_) begin_();
    begun_ = true;
    finish();
  }
  playing_ = false;
}

void Tween::finish() {
  apply_(evaluateEase(ease_, 1));
  // Cleared before the callback, because play() ignores a tween that is still playing.
  playing_ = false;
  if (complete_) complete_();
}

bool Tween::advance(float dt) {
  if (!playing_) return false;
  // Checked before begin and apply, whose closures use the target without testing it.
  if (!target_) {
    playing_ = false;
    return false;
  }
  elapsed_ += dt;
  if (elapsed_ < delay_) return true;
  if (!begun_) {
    begun_ = true;
    if (begin_) begin_();
  }
  // With delay 0.5 and duration 2, an elapsed time of 1 gives t = 0.25. A zero duration goes to
  // the end on the first step after the delay.
  float t = duration_ > 0 ? (elapsed_ - delay_) / duration_ : 1;
  if (t >= 1) {
    finish();
    return playing_;  // a completion callback may have played it again
  }
  apply_(evaluateEase(ease_, t));
  return true;
}

// The tween must not be null or already listed, as neither is checked here. A new tween has its
// playing flag set, so it needs no play() call.
TweenHandle startTween(TweenHandle tween) {
  tween->queued_ = true;
  running().push_back(tween);
  return tween;
}

TweenHandle tweenLocalX(Transform* transform, float to, float duration) {
  return makeMove(transform, {to, 0}, true, duration);
}
TweenHandle tweenLocalXY(Transform* transform, Vec2 to, float duration) {
  return makeMove(transform, to, false, duration);
}

TweenHandle tweenScale(Transform* transform, Vec3 to, float duration) {
  auto from = std::make_shared<Vec3>();
  Ref<Transform> ref(transform);
  return startTween(std::make_shared<Tween>(
      Ref<Object>(transform), duration, [from, ref] { *from = ref->localScale(); },
      [from, ref, to](float k) { ref->setLocalScale(*from + (to - *from) * k); }));
}

// Interpolates the plain number, not the shortest turn: from 350 to 10 it goes back through 340
// degrees.
TweenHandle tweenLocalRotationZ(Transform* transform, float toDegrees, float duration) {
  auto from = std::make_shared<float>();
  Ref<Transform> ref(transform);
  return startTween(std::make_shared<Tween>(
      Ref<Object>(transform), duration, [from, ref] { *from = ref->localRotationZ(); },
      [from, ref, toDegrees](float k) { ref->setLocalRotationZ(*from + (toDegrees - *from) * k); }));
}

TweenHandle tweenColor(Ref<Object> target, std::function<Color()> get, std::function<void(Color)> set, Color to,
                       float duration) {
  auto from = std::make_shared<Color>();
  return startTween(std::make_shared<Tween>(
      std::move(target), duration, [from, get] { *from = get(); },
      [from, set, to](float k) { set(Color::lerp(*from, to, k)); }));
}

TweenHandle tweenColor(Graphic* graphic, Color to, float duration) {
  // The closures hold a raw pointer; the tween tests its target reference before it calls them.
  return tweenColor(
      Ref<Object>(graphic), [graphic] { return graphic->color(); }, [graphic](Color c) { graphic->setColor(c); }, to,
      duration);
}

TweenHandle tweenColor(SpriteRenderer* sprite, Color to, float duration) {
  return tweenColor(
      Ref<Object>(sprite), [sprite] { return sprite->color(); }, [sprite](Color c) { sprite->setColor(c); }, to,
      duration);
}

int playingTweenCount() {
  // Delayed tweens count as playing; stopped ones still in the list do not.
  return static_cast<int>(std::count_if(running().begin(), running().end(),
                                        [](const TweenHandle& t) { return t && t->isPlaying(); }));
}

void stopAllTweens() {
  auto list = std::move(running());
  running().clear();
  for (auto& t : list)
    if (t) {
      // Lets a handle kept elsewhere be listed again by play().
      t->queued_ = false;
      t->stop();
    }
}

namespace {
// 0 while not installed; a second install keeps the hook, so time is not applied twice per frame.
int tweenHook = 0;
}

Status installTweens() {
  if (!tweenHook)
    tweenHook = FrameLoop::get().addHook(FramePhase::Animation, "tweens", [] { advanceAllTweens(Time::deltaTime()); });
  return Status::success();
}

void uninstallTweens() {
  if (!tweenHook) return;
  FrameLoop::get().removeHook(tweenHook);
  tweenHook = 0;
  stopAllTweens();
}

}  // namespace engine
