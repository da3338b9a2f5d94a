/*
 * Plays clips on scene objects. play() only picks the state and its start time; update() then
 * moves the time, sets the pose through applyPose and applyKey, and last fires the events passed.
 * Once installAnimation has added the frame hook, updateAll does this for the animators that
 * onEnable put on a shared list. Event handlers run in the middle of that walk and may replay,
 * disable or destroy animators, so the list, the clip and the animator itself are held in ways
 * that survive such calls.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/object/field_codec.h"
#include "engine/object/scene_object.h"
#include "engine/platform/log.h"
#include "engine/runtime/frame_loop.h"
#include "engine/runtime/time.h"
#include "engine/scene/resource_field.h"

namespace engine {

namespace {

// Non-owning pointers in the order of enabling. A null entry is an animator disabled since the
// last clean-up in updateAll.
std::vector<Animator*>& enabledAnimators() {
  static std::vector<Animator*> list;
  return list;
}

// Colours and sprites belong to whichever component draws the object; any component with a
// field of that name takes the value, so the animator needs no knowledge of renderers.
void setFieldByName(SceneObject& target, const char* field, const Json& value, const AnimationClip& clip) {
  for (auto& c : target.components()) {
    const ClassInfo* info = c->classInfo();
    const FieldInfo* f = info ? info->field(field) : nullptr;
    if (!f) continue;
    FieldContext ctx(clip.file(), std::string("/") + field);
    if (auto s = f->read(*c, value, ctx); !s) log::warning("animation " + clip.name() + ": " + s.error());
    // Only the first component with the field gets the value. If it can't read the value, that is
    // logged and no later component is tried.
    return;
  }
}

void applyKey(SceneObject& target, const AnimationCurve& curve, const Keyframe& key, const AnimationClip& clip) {
  Transform* t = target.transform();
  const auto& v = key.value;
  switch (curve.property) {
    case CurveProperty::Position:
      if (UIRect* rect = target.rect()) {
        rect->setAnchoredPosition({v[0], v[1]});
        // The anchored position covers x and y only, so a third number goes to the local z while
        // the current x and y are kept.
        if (curve.components == 3) t->setLocalPosition({t->localPosition().x, t->localPosition().y, v[2]});
      } else {
        t->setLocalPosition({v[0], v[1], curve.components == 3 ? v[2] : t->localPosition().z});
      }
      break;
    case CurveProperty::Scale:
      t->setLocalScale({v[0], v[1], curve.components == 3 ? v[2] : t->localScale().z});
      break;
    case CurveProperty::Rotation: t->setLocalRotationZ(v[0]); break;
    case CurveProperty::Color: setFieldByName(target, "color", Json::array({v[0], v[1], v[2], v[3]}), clip); break;
    case CurveProperty::Active:
      // The pose is set on every update, so setActive is called only when the state really
      // changes.
      if (target.activeSelf() != (v[0] > 0.5f)) target.setActive(v[0] > 0.5f);
      break;
    case CurveProperty::Sprite: setFieldByName(target, "sprite", Json(key.text), clip); break;
  }
}

}  // namespace

void Animator::reflect(ClassBuilder<Animator>& b) {
  b.field("states", &Animator::states_)
      .field("defaultState", &Animator::defaultState_)
      .field("speed", &Animator::speed_)
      .method("Play", &Animator::playState);
}

// Replaces a state of the same name. If its old clip is playing it plays on, because clip_ shares
// ownership, until the next play().
void Animator::addState(const std::string& name, std::shared_ptr<AnimationClip> clip) { states_[name] = std::move(clip); }

void Animator::play(const std::string& state, int layer, float normalizedTime) {
  if (layer != 0) {
    log::warning("animator " + objectName() + ": layer " + std::to_string(layer) + " does not exist");
    return;
  }
  auto it = states_.find(state);
  // A state whose clip is null is treated like an unknown one; this keeps clip_ valid for the
  // length() call below.
  if (it == states_.end() || !it->second) {
    log::warning("animator " + objectName() + ": no state \"" + state + "\"");
    return;
  }
  current_ = state;
  clip_ = it->second;
  // Negative starts are raised to 0. On a clip of 2 seconds 0.5 starts at 1 second, and 1.5 at 3
  // seconds, halfway through the second loop if it loops.
  time_ = std::max(0.0f, normalizedTime) * clip_->length();
  fresh_ = true;
  ++playSerial_;
}

void Animator::update(float deltaTime) {
  if (!clip_) return;
  float from = time_;
  float to = time_ + deltaTime * speed_;
  // A one-shot stops at its length: at 0.9 of 1 second, a step of 0.2 ends at 1. Later updates
  // have from equal to to, so its events don't fire again.
  if (!clip_->loop()) to = std::min(to, clip_->length());
  // Time and pose are set before the events, so handlers see the new pose and a play() made by one
  // isn't overwritten here.
  time_ = to;
  applyPose(to);
  // The second case lets a state started at the very end of a one-shot fire its events there,
  // though time can't advance. update(0) fires nothing and leaves fresh_ set.
  if (to > from || (fresh_ && deltaTime > 0)) {
    bool includeFrom = fresh_;
    // Cleared before firing, since a handler that calls play() sets it again for the new state.
    fresh_ = false;
    fireEvents(from, to, includeFrom);
  }
}

void Animator::applyPose(float time) {
  SceneObject* self = sceneObject();
  if (!self) return;
  float len = clip_->length();
  float local = clip_->loop() && len > 0 ? std::fmod(time, len) : time;
  // Looping clips show their last frame exactly at the end of each loop, not the first.
  if (clip_->loop() && len > 0 && local == 0 && time > 0) local = len;
  for (const auto& curve : clip_->curves()) {
    // The path is looked up on each update, so children may come and go; a curve without a target
    // is skipped silently.
    SceneObject* target = curve.path.empty() ? self : self->find(curve.path);
    if (target) applyKey(*target, curve, curve.sample(local), *clip_);
  }
}

void Animator::fireEvents(float from, float to, bool includeFrom) {
  // Events are fired in time order over [from, to] (from excluded unless the state just
  // started); on a looping clip the range may cover several loops.
  std::shared_ptr<AnimationClip> clip = clip_;
  // The local shared_ptr keeps this list alive if a handler calls play() and so replaces clip_.
  const auto& events = clip->events();
  if (events.empty()) return;
  float len = clip->length();
  unsigned serial = playSerial_;
  Ref<Animator> self(this);
  // Starts in the loop that contains from. With length 2, an event at 1 and the range 3.5 to 6.5,
  // base is 2 and 3 is already past; base 4 fires it at 5; base 6 gives 7 and ends the search.
  int loops = (clip->loop() && len > 0) ? static_cast<int>(std::floor(from / len)) : 0;
  float base = static_cast<float>(loops) * len;
  while (true) {
    for (const auto& e : events) {
      float at = base + e.time;
      bool after = includeFrom ? at >= from : at > from;
      if (!after) continue;
      if (at > to) return;
      SceneObject* owner = sceneObject();
      if (owner && owner->sendMessage(e.method, e.argument) == 0)
        log::warning("animation " + clip->name() + ": event \"" + e.method + "\" has no receiver on " +
                     owner->path());
      // A handler may have destroyed the animator or started another state: stop here.
      if (!self || playSerial_ != serial) return;
    }
    // One pass is enough for a one-shot. A length of 0 must stop here too, as base would never
    // grow.
    if (!clip->loop() || len <= 0) return;
    base += len;
    includeFrom = false;
    if (base > to) return;
  }
}

AnimatorStateInfo Animator::currentStateInfo(int /*layer*/) const {
  AnimatorStateInfo info;
  if (!clip_) return info;
  info.name = current_;
  info.loop = clip_->loop();
  info.length = clip_->length();
  // A clip of length 0 reports 1, the value of a finished one-shot, instead of dividing by zero.
  info.normalizedTime = info.length > 0 ? time_ / info.length : 1;
  return info;
}

std::string Animator::currentClipName() const { return clip_ ? clip_->name() : std::string(); }

void Animator::awake() {
  // A play() made before awake wins over the default state.
  if (!defaultState_.empty() && !clip_) play(defaultState_);
}

void Animator::onEnable() { enabledAnimators().push_back(this); }

void Animator::onDisable() {
  auto& list = enabledAnimators();
  // Slots are cleared, not erased, so that updateAll can walk the list while events change it.
  std::replace(list.begin(), list.end(), this, static_cast<Animator*>(nullptr));
}

void Animator::updateAll(float deltaTime) {
  auto& list = enabledAnimators();
  // Animators enabled during the walk are appended past count and first advance in the next one.
  std::size_t count = list.size();
  for (std::size_t i = 0; i < count && i < list.size(); ++i)
    if (Animator* a = list[i]) a->update(deltaTime);
  std::erase(list, nullptr);
}

namespace {
int animatorHook = 0;
}

Status installAnimation() {
  // 0 marks the hook as not installed, which makes repeated installs harmless and allows a new
  // install after removal.
  if (!animatorHook)
    animatorHook = FrameLoop::get().addHook(FramePhase::Animation, "animators", [] { Animator::updateAll(Time::deltaTime()); });
  return Status::success();
}

void uninstallAnimation() {
  if (animatorHook) FrameLoop::get().removeHook(animatorHook);
  animatorHook = 0;
}

}  // namespace engine
