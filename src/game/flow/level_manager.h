#pragma once
// The level flow: which level is being played (a copy of its record), starting a level through
// a replaceable command, replaying it, moving on to the next level or back to level select, and
// recording a win in the progress. Main thread; lives for the whole run.
#include <memory>
#include <optional>
#include <string>

#include "core/delegate.h"
#include "core/event_manager.h"
#include "core/singleton.h"
#include "data/level_cfg.h"
#include "game/flow/level_base_command.h"
#include "ui/ot_callback_list.h"

class LevelManager : public OTSingleton<LevelManager> {
 public:
  using LevelOverHandle = OTDelegate<void()>;

  // The level-select scene.
  static inline const std::string StageScene = "StageScene";

  // Run when the player asks for the next level after the last one; start-up adds the return
  // to level select.
  OTCallbackList<LevelOverHandle> LevelOverAction;

  // Keeps `command` (the default command when null) for every scene load, clears the
  // immediate-create flag, listens for LevelWin and tells the progress which level is played.
  void Init(std::unique_ptr<LevelBaseCommand> command = nullptr);
  // Reports the start to analytics, copies the level's record and starts it through the
  // command. An id the level table lacks is refused (logged) and changes nothing.
  void CreateLevel(const std::string& levelID);
  // The command's second step (the transition scene calls it when it is done).
  void LoadLevel();
  // The level after the current one, or LevelOverAction after the last level.
  void NextLevel();
  // Replays the current level.
  void ResetLevel();
  // Returns to level select.
  void BackLevelScene();

  // The level being played; nullptr until the first CreateLevel. Valid until the next one.
  const LevelVo* CurLevelVo() const { return m_CurLevelVo ? &*m_CurLevelVo : nullptr; }
  LevelBaseCommand* Command() const { return m_Command.get(); }
  // While set, a win leaves the progress alone (levels opened straight from an editor).
  bool ImmediateCreate() const { return m_ImmediateCreate; }
  void ImmediateCreate(bool value) { m_ImmediateCreate = value; }

  // Marks the current level won in the progress (unless ImmediateCreate).
  void onLevelWin(const std::string& tag, OTEventArgs& args);

 private:
  friend class OTSingleton<LevelManager>;
  LevelManager() = default;

  std::unique_ptr<LevelBaseCommand> m_Command;
  bool m_ImmediateCreate = false;
  std::optional<LevelVo> m_CurLevelVo;
};
