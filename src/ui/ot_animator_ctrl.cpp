/*
 * Drives the animator on the same object by switching it on and off: playing and resuming enable
 * it, while stopping, freezing and the end of a clip that does not loop disable it. start() looks
 * the animator up, and the other methods leave it out when there is none. The callbacks receive
 * the clip name recorded by Play or, with autoplay, by start().
 */
#include "ui/ot_animator_ctrl.h"

#include "engine/object/scene_object.h"
#include "engine/platform/log.h"

void OTAnimatorCtrl::reflect(engine::ClassBuilder<OTAnimatorCtrl>& b) {
  b.field("m_IsAutoPlay", &OTAnimatorCtrl::m_IsAutoPlay)
      .method<const std::string&>("Play", &OTAnimatorCtrl::Play)
      .method("Stop", &OTAnimatorCtrl::Stop)
      .method("Pasue", &OTAnimatorCtrl::Pasue)
      .method("Resume", &OTAnimatorCtrl::Resume)
      .method<const std::string&>("StopBegain", &OTAnimatorCtrl::StopBegain)
      .method<const std::string&>("StopEnd", &OTAnimatorCtrl::StopEnd)
      .method("onOTAnimateComplete", &OTAnimatorCtrl::onOTAnimateComplete)
      .method<const std::string&>("onOTEvent", &OTAnimatorCtrl::onOTEvent);
}

void OTAnimatorCtrl::start() {
  m_animator = getComponent<engine::Animator>();
  if (!m_animator) {
    engine::log::warning("OTAnimatorCtrl on '" + objectName() + "' has no Animator next to it");
    return;
  }
  m_animator->setEnabled(m_IsAutoPlay);
  if (m_IsAutoPlay) m_clipName = m_animator->currentClipName();
}

// Before start() has found the animator this only records the name; nothing is played later on its
// behalf.
void OTAnimatorCtrl::Play(const std::string& name, int layer, float normalizedTime) {
  m_clipName = name;
  if (!m_animator) return;
  m_animator->play(name, layer, normalizedTime);
  m_animator->setEnabled(true);
}

void OTAnimatorCtrl::Stop() {
  if (m_animator) m_animator->setEnabled(false);
}

void OTAnimatorCtrl::Pasue() { Stop(); }

void OTAnimatorCtrl::Resume() {
  if (m_animator) m_animator->setEnabled(true);
}

// normalizedTime is a fraction of the clip, 0 for its start and 1 for its end. m_clipName is not
// touched, so callbacks go on naming the clip recorded before.
void OTAnimatorCtrl::freezeAt(const std::string& name, float normalizedTime) {
  if (!m_animator) return;
  m_animator->play(name, 0, normalizedTime);
  // A zero step sets the pose of that time without moving on.
  m_animator->update(0);
  m_animator->setEnabled(false);
}

void OTAnimatorCtrl::StopBegain(const std::string& name) { freezeAt(name, 0); }
void OTAnimatorCtrl::StopEnd(const std::string& name) { freezeAt(name, 1); }

void OTAnimatorCtrl::onOTAnimateComplete() {
  if (!m_animator) return;
  // A looping state reports the end of each pass and keeps running.
  if (m_animator->currentStateInfo(0).loop) {
    if (onLoopComplete) onLoopComplete(m_clipName);
    return;
  }
  // Disabled before the callback, so that a handler which plays the next clip leaves the animator
  // enabled.
  m_animator->setEnabled(false);
  if (onComplete) onComplete(m_clipName);
}

void OTAnimatorCtrl::onOTEvent(const std::string& eventName) {
  if (onEvent) onEvent(m_clipName, eventName);
}
