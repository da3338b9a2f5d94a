#pragma once
// The title screen's behaviour: before its first frame it hides the banner, shows the stored
// sound setting on the switch, puts the achievement card on the persistent UI canvas (once per
// run) and, on the very first run, sends the player to the opening. Its buttons start level
// select, replay the opening, switch the sound and open the phone maker's game centre. Main thread.
#include "engine/object/component.h"
#include "engine/object/registry.h"
#include "ui/ot_button_toggle.h"

class Welcome : public engine::Behaviour {
 public:
  static inline const char* const StartScene = "StartScene";
  // The template of the achievement card's layout, placed on the UI canvas.
  static inline const char* const AchievementLayout = "AchievementLayout";

  // The sound switch: its off state (isDisable true) means muted.
  engine::Ref<OTButtonToggle> m_SoundToggle;

  void start() override;

  void ClickStart();
  void OnClickStartScene();
  // `b` is the switch's new off state: muted when true. Sets both volumes to 0 or 60 and saves
  // at the end of the frame.
  void onClickSound(bool b);
  // The game-centre button: the phone maker's leisure page, when the plugin's other-SDK side runs.
  void ClickCXX();

  static void reflect(engine::ClassBuilder<Welcome>& b) {
    b.field("m_SoundToggle", &Welcome::m_SoundToggle)
        .method("ClickStart", &Welcome::ClickStart)
        .method("OnClickStartScene", &Welcome::OnClickStartScene)
        .method("onClickSound", &Welcome::onClickSound)
        .method("ClickCXX", &Welcome::ClickCXX);
  }

 private:
  void placeAchievementCard();
};
