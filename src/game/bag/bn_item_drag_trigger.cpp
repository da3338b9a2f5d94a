#include "game/bag/bn_item_drag_trigger.h"

#include <algorithm>

#include "engine/object/scene_object.h"

bool BNItemDragTriggerBase::isListedTrigger(const engine::Collider2D& other) const {
  if (!m_BagItemVo || !other.sceneObject()) return false;
  const auto& triggers = m_BagItemVo->Triggers;
  return std::find(triggers.begin(), triggers.end(), other.sceneObject()->name()) != triggers.end();
}

engine::Animator* BNItemDragTriggerAnimate::animator() {
  if (!m_Animator) m_Animator = getComponent<engine::Animator>();
  return m_Animator.get();
}

void BNItemDragTriggerAnimate::playState(const std::string& state) {
  if (engine::Animator* a = animator()) a->play(state);
}

void BNItemDragTriggerAnimate::onTriggerEnter2D(engine::Collider2D& other) {
  if (!isListedTrigger(other)) return;
  if (m_Count == 0) playState(EnterAnimateName);
  ++m_Count;
}

void BNItemDragTriggerAnimate::onTriggerExit2D(engine::Collider2D& other) {
  // An exit without its enter (the record arrived while already overlapping) must not drive the
  // count below zero, or the next enter would never play.
  if (!isListedTrigger(other) || m_Count == 0) return;
  if (m_Count == 1) playState(ExitAnimateName);
  --m_Count;
}
