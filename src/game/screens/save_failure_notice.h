#pragma once
// Tells the player that progress could not be saved: a small panel near the top of the screen,
// over every canvas, that takes no taps and goes away by itself after a few seconds, in the
// game's language ("Progress could not be saved: the disk is full."). The progress manager says
// when (once per run of failing saves); the player keeps playing and the next save tries again.
// The objects live under the hidden persistent UI object "OTSaveNotice":
//   OTSaveNotice/Box            the panel, active while the notice shows
//   OTSaveNotice/Box/Message    what failed and why
//   OTSaveNotice/Box/Retry      that the next save tries again
// Main thread.
#include <string>

#include "engine/object/component.h"

class SaveFailureNotice : public engine::Behaviour {
 public:
  // How long the notice stays, in unscaled seconds (the game may be paused behind it).
  static constexpr float kShownSeconds = 6;

  // Shows the notice for a save that failed with `reason` (errno value `code`, or 0), replacing
  // one already on screen.
  static void Show(const std::string& reason, int code);
  // What the notice reads in language `lang` ("zh-cn", "zh-hk", "jp", "ko", else English): the
  // message, and the line under it.
  static std::string MessageFor(const std::string& lang, const std::string& reason, int code);
  static std::string RetryFor(const std::string& lang);

 protected:
  void update() override;

 private:
  float m_secondsLeft = 0;
};

// Makes the progress manager show its save failures through the notice (game start-up).
void InstallSaveFailureNotice();
