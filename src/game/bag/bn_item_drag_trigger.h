#pragma once
// Reactions of a drag image to the trigger areas of the scene it passes over. The base only
// keeps the dragged item's record; the animated variant plays an animator state when the image
// enters the first trigger area the record lists (Triggers) and another when it has left the
// last of them. Main thread.
#include <optional>
#include <string>

#include "engine/anim/animator.h"
#include "data/bag_item_cfg.h"
#include "engine/object/component.h"
#include "engine/object/registry.h"
#include "engine/physics2d/collider2d.h"

class BNItemDragTriggerBase : public engine::Behaviour {
 public:
  void SetBagItemVo(const BagItemVo& vo) { m_BagItemVo = vo; }
  // The dragged record; nullopt until one is given and after the component is destroyed.
  const std::optional<BagItemVo>& bagItemVo() const { return m_BagItemVo; }

  static void reflect(engine::ClassBuilder<BNItemDragTriggerBase>&) {}

 protected:
  void onDestroy() override { m_BagItemVo.reset(); }
  // True when the record lists the object of `other` among its trigger areas.
  bool isListedTrigger(const engine::Collider2D& other) const;

  std::optional<BagItemVo> m_BagItemVo;
};

class BNItemDragTriggerAnimate : public BNItemDragTriggerBase, public engine::TriggerHandler2D {
 public:
  std::string EnterAnimateName;
  std::string ExitAnimateName;

  void onTriggerEnter2D(engine::Collider2D& other) override;
  void onTriggerExit2D(engine::Collider2D& other) override;

  // The animator of this object, looked up on first use.
  engine::Animator* animator();
  int Count() const { return m_Count; }

  static void reflect(engine::ClassBuilder<BNItemDragTriggerAnimate>& b) {
    b.field("EnterAnimateName", &BNItemDragTriggerAnimate::EnterAnimateName)
        .field("ExitAnimateName", &BNItemDragTriggerAnimate::ExitAnimateName);
  }

 private:
  void playState(const std::string& state);

  engine::Ref<engine::Animator> m_Animator;
  int m_Count = 0;  // listed trigger areas the image overlaps now
};
