/*
 * Turns the current level into a scene load, in one step by default or in two when a transition
 * scene comes first.
 */
#include "game/flow/level_base_command.h"

#include "core/director/ot_director.h"
#include "engine/platform/log.h"
#include "game/flow/level_manager.h"

void BNLoadScene(const std::string& sceneName) {
  if (OTDirector* director = OTDirector::SP()) director->LoadScene(sceneName);
  else engine::SceneManager::loadScene(sceneName);
}

void LevelBaseCommand::CreateLevel() { createLevel(); }

void LevelBaseCommand::LoadLevel() {}

// LevelTransitionSceneCommand does not override this, so a replay goes straight to the level
// without the transition scene.
void LevelBaseCommand::ResetLevel() { createLevel(); }

void LevelBaseCommand::createLevel() {
  const LevelVo* level = LevelManager::SP().CurLevelVo();
  if (!level) {
    engine::log::error("LevelManager: no level to load: none was created yet");
    return;
  }
  BNLoadScene(level->Path);
}

void LevelTransitionSceneCommand::CreateLevel() { BNLoadScene(m_SceneName); }

void LevelTransitionSceneCommand::LoadLevel() { createLevel(); }
