#pragma once
// A wrapper around the animator on the same object: plays states by name, freezes the first or
// last frame, and reports the end of a clip through callbacks. Clips report their end by an
// animation event that calls onOTAnimateComplete, and their own events through onOTEvent.
// Main thread.
#include <functional>
#include <string>

#include "engine/anim/animator.h"
#include "engine/object/registry.h"

class OTAnimatorCtrl : public engine::Behaviour {
 public:
  using ClipCallback = std::function<void(const std::string& clipName)>;
  using EventCallback = std::function<void(const std::string& clipName, const std::string& eventName)>;

  bool m_IsAutoPlay = false;
  ClipCallback onComplete;
  ClipCallback onLoopComplete;
  EventCallback onEvent;

  void Play(const std::string& name) { Play(name, 0, 0); }
  void Play(const std::string& name, int layer, float normalizedTime);
  // Disable the animator; the pose stays.
  void Stop();
  void Pasue();
  void Resume();
  // Shows the first (StopBegain) or last (StopEnd) frame of `name` and stops there.
  void StopBegain(const std::string& name);
  void StopEnd(const std::string& name);

  // Animation events.
  void onOTAnimateComplete();
  void onOTEvent(const std::string& eventName);

  const std::string& clipName() const { return m_clipName; }
  engine::Animator* animator() const { return m_animator.get(); }

  void start() override;

  static void reflect(engine::ClassBuilder<OTAnimatorCtrl>& b);

 private:
  void freezeAt(const std::string& name, float normalizedTime);

  engine::Ref<engine::Animator> m_animator;
  std::string m_clipName;  // the clip last started
};
