#pragma once
// Chooses the music for the active scene: level scenes ("Level" + number) 14 to 23 get "bgm2",
// 24 to 30 "bgm3", every other scene "bgm1". Main thread.
#include <string>

#include "core/singleton.h"

class BgmManager : public Singleton<BgmManager> {
 public:
  // Plays the track of the active scene through the audio manager.
  void PlayMusic();
  // The track for a scene name (a level name whose rest is not a number gets "bgm1", logged).
  static std::string TrackFor(const std::string& sceneName);

 protected:
  BgmManager() = default;
  friend class Singleton<BgmManager>;
};
