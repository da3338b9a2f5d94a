#pragma once
// The game's launch class: the director creates it from the engine configuration and runs
// StartUp() once at the end of its boot, before the first scene shows. StartUp is the game's
// composition root: the in-game screens, the plugin layer, the managers, the atlases, the
// configuration tables, the channel, the player's progress and the music of every scene.
// Main thread.
#include <string>

#include "core/director/ot_launch_app.h"
#include "engine/scene/scene_manager.h"

class Launch : public OTLaunchApp {
 public:
  // The module and class name the engine configuration names.
  static inline const char* const AssemblyName = "Game";
  static inline const char* const ClassName = "Launch";
  // The project settings key that holds the plugin configuration key.
  static inline const char* const KeySetting = "launchKey";

  // The key the plugin start-up deciphers its configuration resources with; read from the
  // project settings at start-up.
  static inline std::string Key;

  void StartUp() override;
  // Returns to level select (run when the last level is left through "next").
  static void Func();
  // Plays the music of the active scene.
  static void PlayMusic();

  // Start-up steps of the layers built on the game (the menus' hexagon drag manager and
  // achievement manager): their registration sets them, the start-up runs them at their fixed
  // place in its order, and one left unset is skipped.
  struct StartUpSteps {
    void (*hexagonDragInit)() = nullptr;
    void (*achievementInit)() = nullptr;
  };
  static StartUpSteps& Steps();

  // The channel configuration table for the native plugin's channel name.
  static std::string ChannelConfigFor(const std::string& channelName);

  ~Launch() override;

 private:
  void _initUI();
  void _initBrenna();
  void _initRes();
  void _initCfg();
  void _verifyChannel();
  void _initChannel();
  void _readKey();
  void _onActiveSceneChanged(const engine::SceneInfo& previous, const engine::SceneInfo& next);

  int m_sceneChangedId = 0;
};
