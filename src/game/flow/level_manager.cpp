/*
 * Keeps a copy of the current level's record and lets the command turn it into a scene load.
 * CreateLevel sets that copy, and NextLevel, the win handler and the progress all read it. Init
 * must come first, since without a command no level loads.
 */
#include "game/flow/level_manager.h"

#include "data/user_data_manager.h"
#include "engine/platform/log.h"
#include "game/common/bn_event.h"
#include "sdk/bn_analysis.h"

void LevelManager::Init(std::unique_ptr<LevelBaseCommand> command) {
  m_ImmediateCreate = false;
  m_Command = command ? std::move(command) : std::make_unique<LevelBaseCommand>();
  OTEventManager::SP().AddEvent(BNEvent::LevelWin, OTBind(this, &LevelManager::onLevelWin), this);
  // The lambda asks again at each call, so the progress sees the level of the latest CreateLevel.
  BNUserDataManager::SP().SetCurrentLevelSource([] { return LevelManager::SP().CurLevelVo(); });
}

void LevelManager::CreateLevel(const std::string& levelID) {
  const LevelVo* record = LevelVoCfgMgr::SP().GetConfig(levelID);
  if (!record) {
    engine::log::error("LevelManager: no level \"" + levelID + "\" in the level table (Configs/LevelCfg)");
    return;
  }
  BNAnalysis::onBegin(levelID);
  // Copied before the command runs, which reads its Path. From NextLevel, levelID refers to NextID
  // inside the record replaced here, so do not read it afterwards.
  m_CurLevelVo = record->Clone();
  if (m_Command) m_Command->CreateLevel();
  else engine::log::error("LevelManager: CreateLevel before Init: no command to load the level");
}

void LevelManager::LoadLevel() {
  if (m_Command) m_Command->LoadLevel();
}

void LevelManager::NextLevel() {
  if (!m_CurLevelVo) return;
  if (!m_CurLevelVo->NextID.empty()) {
    CreateLevel(m_CurLevelVo->NextID);
    return;
  }
  LevelOverAction.invoke();
}

void LevelManager::ResetLevel() {
  if (m_Command) m_Command->ResetLevel();
}

void LevelManager::BackLevelScene() { BNLoadScene(StageScene); }

void LevelManager::onLevelWin(const std::string&, OTEventArgs&) {
  if (m_ImmediateCreate || !m_CurLevelVo) return;
  BNUserDataManager::SP().ChangeLevelDataType(m_CurLevelVo->ID);
}
