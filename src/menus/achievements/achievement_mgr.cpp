/*
 * Turns an award event into one pending record, which a card later takes out. There is room for a
 * single record, so a second new award replaces one not yet taken.
 */
#include "menus/achievements/achievement_mgr.h"

#include "data/user_data_manager.h"
#include "game/common/bn_event.h"
#include "game/common/bn_help_utils.h"

void AchievementMgr::Init() {
  OTEventManager::SP().AddEvent(BNEvent::Achievement, OTBind(this, &AchievementMgr::onAchievement), this);
}

void AchievementMgr::onAchievement(const std::string&, OTEventArgs& args) {
  const int* id = OTEventArg<int>(args, 0);
  if (!id) return;
  BNUserDataManager& progress = BNUserDataManager::SP();
  // An achievement earned before is neither counted again nor announced again.
  if (progress.IsAchievement(*id)) return;
  progress.SetAchievement(*id);
  const AchievementMap* record = AchievementMapCfgMgr::SP().GetConfig(*id);
  // An id missing from the table is still marked earned, but it leaves nothing to announce.
  m_CurAchievementVo = record ? std::optional<AchievementMap>(*record) : std::nullopt;
}

std::optional<AchievementMap> AchievementMgr::GetAchievementVo() {
  std::optional<AchievementMap> vo = std::move(m_CurAchievementVo);
  // Moving from an optional leaves it engaged, so the reset is what empties it.
  m_CurAchievementVo.reset();
  return vo;
}

std::string GetAchiePathByLanguage(const AchievementMap& vo) {
  return vo.PicturePath(BNHelpUtils::SystemLanguage() == "zh-cn");
}
