#pragma once
// The steps the hint buttons share: a rewarded video is reported to analytics as the mission
// "观看视频"; its result decides whether the reward step runs; the reward unlocks the level's hint
// first and its answer next. Main thread.
#include <optional>

#include "core/event_manager.h"
#include "data/level_cfg.h"
#include "data/user_data.h"

struct BNHintFlow {
  // Reports the start and asks for a rewarded video whose result goes to `handler`.
  static void StartVideo(OTEventHandler handler);
  // Reports the video's result; true when it was watched to its reward (a post without a bool
  // counts as not watched).
  static bool Rewarded(const OTEventArgs& args);
  // Unlocks the hint, or else the answer, of the current level, then opens the hint panel.
  static void UnlockInOrder();

  // The level being played (nullptr outside levels) and its progress entry.
  static const LevelVo* CurLevel();
  static std::optional<UserLevelData> CurLevelData();
};
