#pragma once
// The achievement manager: hears an award from a level's state machine, records an achievement
// the player has not earned yet in the progress (counted for the level being played, saved at
// the end of the frame) and keeps its record until a card takes it for the announcement. An
// award no card takes (the card exists only once the title screen has run) waits for the next
// card. Main thread; lives for the whole run.
#include <optional>
#include <string>

#include "core/event_manager.h"
#include "core/singleton.h"
#include "data/achievement_cfg.h"

class AchievementMgr : public OTSingleton<AchievementMgr> {
 public:
  // The achievement most recently earned and not yet announced.
  std::optional<AchievementMap> m_CurAchievementVo;

  // Listens for the award (BNEvent::Achievement); the start-up calls it once.
  void Init();
  void onAchievement(const std::string& tag, OTEventArgs& args);
  // The record to announce, taken: a second call answers nothing until the next award.
  std::optional<AchievementMap> GetAchievementVo();
  void ResetAchievementVo() { m_CurAchievementVo.reset(); }

 private:
  friend class OTSingleton<AchievementMgr>;
  AchievementMgr() = default;
};

// The picture of the achievement for the device's language: the first path in simplified
// Chinese or when it is the only one, the second in every other language (traditional Chinese
// included).
std::string GetAchiePathByLanguage(const AchievementMap& vo);
