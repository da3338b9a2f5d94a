#pragma once
// A picture tile that the level-select scene already holds: the level number, the level's
// picture from the stage atlas (a sprite named by the level number), a lock over the tile while
// the level is locked, and one marker per achievement of the level (earned or not). Main thread.
#include <memory>

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/object/transform.h"
#include "engine/scene/object_loader.h"
#include "engine/scene/resource_field.h"
#include "menus/stage_select/stage_item.h"

class MZStageItem : public StageItem {
 public:
  // The atlas that holds one picture per level.
  static inline const char* const StageAtlas = "StageUIAtlas";
  // The children of a marker: shown while the achievement is not earned, and once it is.
  static inline const char* const LockChild = "lock_img";
  static inline const char* const UnlockChild = "unLock_img";

  engine::Ref<engine::Text> m_NumTxt;
  engine::Ref<engine::SceneObject> mStageLock;
  engine::Ref<engine::Image> mStageImg;
  std::shared_ptr<engine::ObjectTemplate> mAchPref;
  engine::Ref<engine::Transform> mPrefParent;
  int mAchieveCount = 0;

  using StageItem::InitData;
  void InitData(const std::string& levelID, int levelNum, int lockType, int achieveCount) override;
  using StageItem::LockType;
  void LockType(int value) override;

  static void UpdateShowAch(engine::SceneObject& marker, bool isShow);

  static void reflect(engine::ClassBuilder<MZStageItem>& b) {
    b.field("m_NumTxt", &MZStageItem::m_NumTxt)
        .field("mStageLock", &MZStageItem::mStageLock)
        .field("mStageImg", &MZStageItem::mStageImg)
        .field("mAchPref", &MZStageItem::mAchPref)
        .field("mPrefParent", &MZStageItem::mPrefParent)
        .field("mAchieveCount", &MZStageItem::mAchieveCount);
  }

 private:
  void UpdateLockShow();
  void UpdateImg(int levelNum);
  void UpdateAllAch(const std::string& levelID);
};
