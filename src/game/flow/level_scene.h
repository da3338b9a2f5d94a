#pragma once
// The behaviour every level scene carries. It opens the in-game bar, sets up the level's stage
// transition before the first frame, opens the guide on the first level of a save, shows the
// banner, turns ChangeStage requests into stage moves, and one frame after GameOver destroys
// the scene's root objects except the main camera. Its destruction closes the in-game bar.
// Main thread.
#include <string>

#include "core/event_manager.h"
#include "engine/object/component.h"
#include "engine/object/registry.h"
#include "engine/runtime/routine.h"
#include "game/stages/bn_stage_transition.h"

class LevelScene : public engine::Behaviour {
 public:
  int CurStage() const { return m_CurStage; }
  int TotalStage() const { return m_TotalStage; }
  BNStageTransitionBase* Transition() const { return m_Transition.get(); }

  static void reflect(engine::ClassBuilder<LevelScene>& b) {
    b.field("m_TotalStage", &LevelScene::m_TotalStage).field("m_CurStage", &LevelScene::m_CurStage);
  }

  void start() override;

 protected:
  void awake() override;
  void onDestroy() override;

 private:
  void onChangeStage(const std::string& tag, OTEventArgs& args);
  void onGameOver(const std::string& tag, OTEventArgs& args);
  engine::Routine delay();

  int m_TotalStage = 1;
  int m_CurStage = 1;
  engine::Ref<BNStageTransitionBase> m_Transition;
};
