#pragma once
// The card that announces an achievement. It lives in the template "AchievementLayout" on the
// persistent UI canvas (the title screen places it once per run) at local x 0, just off the
// right edge; an award slides it in to x -165 with the achievement's picture and back out two
// seconds later. Tapping it opens the achievement screen and closes every open screen at the
// end of that frame. `AchievementCard` is the older card, which announces only at its start.
// Main thread.
#include <memory>
#include <string>

#include "core/event_manager.h"
#include "engine/canvas/image.h"
#include "engine/object/registry.h"
#include "engine/pointer/event_data.h"
#include "engine/runtime/routine.h"

class MZAchievementCard : public engine::Behaviour {
 public:
  static constexpr float ShownX = -165;
  static constexpr float HiddenX = 0;

  engine::Ref<engine::Image> m_Img;

  void start() override;
  // Handler of "MZAchievement": announces the award the manager holds, if any.
  void JudgeAcgievement(const std::string& tag, OTEventArgs& args);
  void ChangeImg(const std::string& path);
  // Slides in (0.5 s after 0.05 s) and out again (0.5 s after 2 s), both easing out-quart.
  void PlayTween();
  void onClickImg(engine::SceneObject* go, engine::PointerEventData& eventData);
  engine::Routine delayClose();

  static void reflect(engine::ClassBuilder<MZAchievementCard>& b) { b.field("m_Img", &MZAchievementCard::m_Img); }

 protected:
  void onDestroy() override;
};

class AchievementCard : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> m_Img;

  // Takes the award the manager holds and, if there was one, slides in.
  void start() override;
  void ChangeImg(const std::string& path);
  // Slides in only.
  void PlayTween();
  void onClickImg(engine::SceneObject* go, engine::PointerEventData& eventData);
  engine::Routine delayClose();

  static void reflect(engine::ClassBuilder<AchievementCard>& b) { b.field("m_Img", &AchievementCard::m_Img); }
};
