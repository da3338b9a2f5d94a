/*
 * Builds the achievement screen in one pass over the table. A change of level number opens a new
 * group, the following records fill it, and sizing it closes it: createBox closes the previous
 * group before placing the next, and start closes the last one. mLength adds up the heights for
 * the scroll content while _curretnPosY moves down by the same amounts, so a group must have all
 * its entries before the next is created.
 */
#include "menus/achievements/achievement_scene.h"

#include "data/user_data_manager.h"
#include "engine/canvas/rect_layout.h"
#include "engine/canvas/text.h"
#include "engine/object/scene_object.h"
#include "engine/platform/log.h"
#include "game/common/resouces_manager.h"
#include "game/flow/level_base_command.h"
#include "game/flow/level_manager.h"
#include "menus/achievements/achievement_mgr.h"
#include "sdk/bn_ads_manager.h"

namespace {

// Puts the object at a local position; a UI rectangle keeps it through its later layouts (its
// size changes once its entries are in) by its anchored position.
void placeAt(engine::Transform* transform, engine::Vec3 local) {
  if (transform->isUIRect()) {
    auto* rect = static_cast<engine::UIRect*>(transform);
    // The anchored position moves by the gap between the wanted place and the laid-out one: wanted
    // y -230 against laid-out y -100 shifts it by -130.
    const engine::Vec2 laidOut = engine::layoutLocalPosition(*rect);
    rect->setAnchoredPosition(rect->anchoredPosition() + engine::Vec2{local.x - laidOut.x, local.y - laidOut.y});
  }
  transform->setLocalPosition(local);
}

}  // namespace

void MZAchievementItem::SetAchievementInfo(const std::string& path, bool isUnLock) {
  mPath = path;
  mIsUnLock = isUnLock;
  UpdateLock();
  // A locked entry remembers its path but loads no picture.
  if (mIsUnLock) UpdateImg();
}

void MZAchievementItem::UpdateLock() {
  if (mAchiev_img) mAchiev_img->sceneObject()->setActive(mIsUnLock);
  if (mAchiev_lock) mAchiev_lock->setActive(!mIsUnLock);
}

void MZAchievementItem::UpdateImg() {
  if (mAchiev_img) mAchiev_img->setSprite(ResoucesManager::Instance().LoadSprite(mPath));
}

void MZAchievementBox::CreateAchievementItem(const engine::ObjectTemplate& pre, const AchievementMap& vo) {
  // Entries go under the group's child when the template has one, otherwise straight under the
  // group's root.
  auto made = engine::ObjectLoader::instantiate(pre, pra ? pra->sceneObject() : mBoxGo.get());
  if (!made) {
    engine::log::error("MZAchievementBox: achievement " + std::to_string(vo.ID) + ": " + made.error());
    return;
  }
  if (auto* item = made.value()->getComponent<MZAchievementItem>())
    item->SetAchievementInfo(GetAchiePathByLanguage(vo), BNUserDataManager::SP().IsAchievement(vo.ID));
  // An object without the item component still counts, since it is in the group; one that failed
  // to build returned above.
  ++mChildCount;
}

float MZAchievementBox::UpdateBoxSize() {
  // 3 entries give 230 and 4 give 350, the tallest a group gets.
  const float height = mChildCount <= OneRow ? LowHeight : HighHeight;
  if (mBoxGo && mBoxGo->rect()) mBoxGo->rect()->setSizeDelta({Width, height});
  return height;
}

void MZAchievementScene::start() {
  // Only the length restarts here. _curretnPosY is a reflected field, so scene data can set where
  // the first group goes.
  mLength = 0;
  BNADSManager::HideBanner(BNADSManager::BannerAdsID);
  int level = 0;
  std::optional<MZAchievementBox> box;
  for (const AchievementMap& record : AchievementMapCfgMgr::SP().AchievementMapLists) {
    // Records of a level must be adjacent to share a group: levels 1, 1, 2, 1 make three groups,
    // two of them labelled 1.
    if (!box || record.Level != level) {
      level = record.Level;
      std::optional<MZAchievementBox> next = createBox(level, box ? &*box : nullptr);
      if (!next) return;
      // The old group is replaced only now because createBox still had to size it through the
      // pointer.
      box = std::move(next);
    }
    if (mAchievementPre) box->CreateAchievementItem(*mAchievementPre, record);
  }
  // With no record there is no group: the list stays empty and its content 0 high.
  if (box) mLength += box->UpdateBoxSize();
  if (mContent && mContent->rect()) mContent->rect()->setSizeDelta({MZAchievementBox::Width, mLength});
}

std::optional<MZAchievementBox> MZAchievementScene::createBox(int level, MZAchievementBox* previous) {
  if (!mAchievementBoxPre) {
    engine::log::error("MZAchievementScene: no group template (mAchievementBoxPre)");
    return std::nullopt;
  }
  auto made = engine::ObjectLoader::instantiate(*mAchievementBoxPre, mBoxPrarent ? mBoxPrarent->sceneObject() : nullptr);
  if (!made) {
    engine::log::error("MZAchievementScene: level " + std::to_string(level) + ": " + made.error());
    return std::nullopt;
  }
  engine::SceneObject* go = made.value();
  if (engine::SceneObject* label = go->find(LevelTextPath))
    if (auto* text = label->getComponent<engine::Text>()) text->setText(std::to_string(level));
  // The previous group is complete: its height moves the next one down.
  const float height = previous ? previous->UpdateBoxSize() : 0;
  // Groups of 2, 5 and 1 entries bring mLength to 0, 230 and 580 here, and start adds the last 230
  // for 810. From a start of 0 the groups sit at y 0, -230 and -580.
  mLength += height;
  _curretnPosY -= height;
  MZAchievementBox box;
  box.mIndex = level;
  engine::SceneObject* group = go->find(GroupPath);
  box.pra = group ? group->transform() : nullptr;
  box.mBoxGo = go;
  box.mChildCount = 0;
  const engine::Vec3 at = go->transform()->localPosition();
  placeAt(go->transform(), {at.x, _curretnPosY, 0});
  return box;
}

void MZAchievementScene::ClickBack() { BNLoadScene(LevelManager::StageScene); }
