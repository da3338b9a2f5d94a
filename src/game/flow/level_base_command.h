#pragma once
// How the level manager loads scenes: the default command loads the level's own scene; the
// transition variant goes through an intermediate scene first, which calls
// LevelManager::LoadLevel() when it is done. Main thread.
#include <string>

// Loads a scene in single mode through the director (the engine's scene manager directly when
// the director has not booted: tools and tests).
void BNLoadScene(const std::string& sceneName);

class LevelBaseCommand {
 public:
  virtual ~LevelBaseCommand() = default;

  // Starts the current level (CurLevelVo of the level manager): loads its scene.
  virtual void CreateLevel();
  // The second step of a two-step start; nothing in the default command.
  virtual void LoadLevel();
  // Replays the current level: loads its scene again.
  virtual void ResetLevel();

  // Loads the scene named by Path of the current level in single mode (the current scene is
  // replaced); nothing, logged, before any level was created.
  void createLevel();
};

class LevelTransitionSceneCommand : public LevelBaseCommand {
 public:
  explicit LevelTransitionSceneCommand(std::string sceneName) : m_SceneName(std::move(sceneName)) {}

  // Loads the transition scene instead of the level.
  void CreateLevel() override;
  // Loads the level's own scene.
  void LoadLevel() override;

  const std::string& SceneName() const { return m_SceneName; }

 private:
  std::string m_SceneName;
};
