#pragma once
// The bonus button of the achievement screen: locked (its lock picture, deaf to taps) until the
// player has earned as many achievements as all levels hold together, then it opens the bonus
// level's scene directly. It reads the progress when the scene starts and when InitFunc is
// called. Main thread.
#include <memory>

#include "engine/canvas/image.h"
#include "engine/object/registry.h"
#include "engine/render/sprite.h"
#include "engine/scene/resource_field.h"

class MZCaiDan : public engine::Behaviour {
 public:
  static inline const char* const BonusScene = "Level31";

  bool mIsUnLock = false;
  engine::Ref<engine::Image> mImg;
  std::shared_ptr<engine::Sprite> mUnLock;
  std::shared_ptr<engine::Sprite> mLock;

  void start() override;
  void InitFunc();
  // Earned achievements >= the sum of AchievementCount over the levels.
  static bool IsUnLockAllAchie();
  // The image takes taps only when unlocked and shows mUnLock or mLock.
  void UpdateLock();
  void OnClickCaiDan();

  static void reflect(engine::ClassBuilder<MZCaiDan>& b) {
    b.field("mUnLock", &MZCaiDan::mUnLock)
        .field("mLock", &MZCaiDan::mLock)
        .method("InitFunc", &MZCaiDan::InitFunc)
        .method("OnClickCaiDan", &MZCaiDan::OnClickCaiDan);
  }
};
