#pragma once
// Tweens: a value of a target object moved from where it is when the tween starts (after its
// delay) to an end value over a duration, along an easing curve. Tweens start playing when
// created and advance in the Animation phase with game time. A tween whose target is destroyed
// stops silently (no completion call). Main thread.
//
//   tweenLocalX(card->transform(), -165, 0.5f)->setDelay(0.05f).setEase(Ease::OutQuart);
//   tweenScale(box->transform(), {1, 1, 1}, 0.3f)->setEase(Ease::OutBack).onComplete([] {...});
#include <functional>
#include <memory>

#include "engine/platform/math.h"
#include "engine/object/object.h"
#include "engine/object/transform.h"
#include "engine/platform/result.h"
#include "engine/tween/easing.h"

namespace engine {

class Graphic;
class SpriteRenderer;

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  // `begin` reads the start values (called when the delay has passed); `apply` writes the value
  // at eased progress p (0..1, beyond 1 for overshooting curves).
  Tween(Ref<Object> target, float duration, std::function<void()> begin, std::function<void(float)> apply);

  Tween& setDelay(float seconds);
  Tween& setEase(Ease ease);
  // Called once when the tween reaches its end (not when stopped or when its target dies).
  Tween& onComplete(std::function<void()> callback);

  // Starts again from the beginning (delay included) if stopped or finished; a playing tween
  // keeps playing.
  Tween& play();
  // Stops where it is; with `complete`, jumps to the end value and calls the completion first.
  void stop(bool complete = false);
  bool isPlaying() const { return playing_; }
  float duration() const { return duration_; }

  // Advances by dt seconds; false once the tween no longer plays. The tween system calls it.
  bool advance(float dt);

 private:
  friend std::shared_ptr<Tween> startTween(std::shared_ptr<Tween> tween);
  friend void stopAllTweens();
  friend void advanceAllTweens(float dt);
  void finish();
  Ref<Object> target_;
  float duration_;
  float delay_ = 0;
  float elapsed_ = 0;  // since play(), delay included
  Ease ease_ = Ease::Linear;
  bool playing_ = true;
  bool begun_ = false;
  bool queued_ = false;  // in the running list (stopped tweens leave it on the next frame)
  std::function<void()> begin_;
  std::function<void(float)> apply_;
  std::function<void()> complete_;
};

using TweenHandle = std::shared_ptr<Tween>;

// Local position x (one axis) and x-y (two axes); on UI objects the anchored position moves
// by the same amount, so the layout keeps the change.
TweenHandle tweenLocalX(Transform* transform, float to, float duration);
TweenHandle tweenLocalXY(Transform* transform, Vec2 to, float duration);
TweenHandle tweenScale(Transform* transform, Vec3 to, float duration);
// The local rotation about z, in degrees (counter-clockwise); 370 turns a full turn and ten more.
TweenHandle tweenLocalRotationZ(Transform* transform, float toDegrees, float duration);
// The colour of any object through a getter/setter pair (images, texts, sprite renderers).
TweenHandle tweenColor(Ref<Object> target, std::function<Color()> get, std::function<void(Color)> set, Color to,
                       float duration);
// The colour of a UI graphic or a sprite.
TweenHandle tweenColor(Graphic* graphic, Color to, float duration);
TweenHandle tweenColor(SpriteRenderer* sprite, Color to, float duration);
// Starts an already built tween (the factories above call it).
TweenHandle startTween(TweenHandle tween);

// Tweens now playing; stopAllTweens() drops them without completion (tests, scene changes).
int playingTweenCount();
void stopAllTweens();

// Advances every tween once per frame in FramePhase::Animation; call once at start-up (again is
// harmless).
Status installTweens();
// Stops advancing and drops the playing tweens without completion; nothing when not installed.
void uninstallTweens();

}  // namespace engine
