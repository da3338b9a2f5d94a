/*
 * Fills one picture tile from the values its scene passes in: InitData stores the level and its
 * state, then redraws the lock, the picture and the achievement markers. Later state changes come
 * through LockType, which redraws the lock alone. A part whose reference is empty is skipped and
 * the others are still drawn.
 */
#include "menus/stage_select/mz_stage_item.h"

#include <string>

#include "data/level_cfg.h"
#include "engine/object/scene_object.h"
#include "engine/platform/log.h"
#include "game/common/bn_atlas_manager.h"

void MZStageItem::InitData(const std::string& levelID, int levelNum, int lockType, int achieveCount) {
  m_levelID = levelID;
  if (engine::Text* text = m_NumTxt.get()) text->setText(std::to_string(levelNum));
  m_lockType = lockType;
  UpdateLockShow();
  UpdateImg(levelNum);
  // Must be set before UpdateAllAch, which compares each marker's index with it.
  mAchieveCount = achieveCount;
  UpdateAllAch(levelID);
}

void MZStageItem::LockType(int value) {
  if (value == m_lockType) return;
  m_lockType = value;
  UpdateLockShow();
}

void MZStageItem::UpdateLockShow() {
  // Only state 0 shows the lock; 1 and 2 both hide it.
  if (engine::SceneObject* lock = mStageLock.get()) lock->setActive(m_lockType == 0);
}

void MZStageItem::UpdateImg(int levelNum) {
  engine::Image* image = mStageImg.get();
  if (!image) return;
  auto sprite = BNAtlasManager::SP().GetSprite(std::to_string(levelNum), StageAtlas);
  if (!sprite) engine::log::warning("MZStageItem " + sceneObject()->path() + ": no picture \"" + std::to_string(levelNum) + "\" in " + StageAtlas);
  image->setSprite(sprite);
}

// Adds new markers on each call and removes none, so one InitData per tile gives one row. A level
// without a record gets no markers.
void MZStageItem::UpdateAllAch(const std::string& levelID) {
  const LevelItemCfg* record = LevelItemCfgMgr::SP().GetConfig(levelID);
  int count = record ? record->AchievementCount : 0;
  engine::Transform* parent = mPrefParent.get();
  if (count <= 0 || !mAchPref || !parent) return;
  for (int k = 0; k < count; ++k) {
    auto made = engine::ObjectLoader::instantiate(*mAchPref, parent->sceneObject());
    if (!made) {
      engine::log::error("MZStageItem " + sceneObject()->path() + ": achievement marker: " + made.error());
      return;
    }
    // With 3 achievements and 2 earned, markers 0 and 1 show as earned and marker 2 as locked.
    UpdateShowAch(*made.value(), k < mAchieveCount);
  }
}

void MZStageItem::UpdateShowAch(engine::SceneObject& marker, bool isShow) {
  if (engine::SceneObject* locked = marker.find(LockChild)) locked->setActive(!isShow);
  if (engine::SceneObject* unlocked = marker.find(UnlockChild)) unlocked->setActive(isShow);
}
