/*
 * Ties one level scene to the in-game bar, the event bus and its stage transition. awake opens the
 * bar and listens for GameOver; start then picks the transition and lets it settle the stage. From
 * there ChangeStage events go through the transition, whose answer becomes the current stage.
 */
#include "game/flow/level_scene.h"

#include <optional>
#include <vector>

#include "data/user_data_manager.h"
#include "engine/object/scene_object.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "game/common/bn_event.h"
#include "sdk/bn_ads_manager.h"
#include "ui/ot_ui_event.h"
#include "ui/ui_config.h"


void LevelScene::awake() {
  OTPostUIEvent(OTUIEvent::UIShow, BNUIConfig::GameUI);
  OTEventManager::SP().AddEvent(BNEvent::GameOver, OTBind(this, &LevelScene::onGameOver), this);
}

void LevelScene::start() {
  // A single-stage level never moves, so it does not listen.
  if (m_TotalStage > 1)
    OTEventManager::SP().AddEvent(BNEvent::ChangeStage, OTBind(this, &LevelScene::onChangeStage), this);
  BNStageTransitionBase* transition = getComponent<BNStageTransitionBase>();
  if (!transition) transition = sceneObject()->addComponent<BNStageTransitionDefault>();
  m_Transition = transition;
  transition->Init(m_CurStage, m_TotalStage);
  // The transition has the last word on the starting stage, so its value is read back.
  m_CurStage = transition->CurStage();

  BNUserDataManager& progress = BNUserDataManager::SP();
  if (!progress.IsGuide()) {
    OTPostUIEvent(OTUIEvent::UIShow, BNUIConfig::GuidePanel);
    // Set right after the guide is requested, so later levels skip it.
    progress.IsGuide(true);
  }
  BNADSManager::ShowBanner(BNADSManager::BannerAdsID);
}

void LevelScene::onDestroy() {
  OTPostUIEvent(OTUIEvent::UIDestory, BNUIConfig::GameUI);
  // The handlers were added with this as owner; left in place, they would be called on a destroyed
  // object.
  OTEventManager::SP().RemoveAllEvent(this);
}

void LevelScene::onChangeStage(const std::string&, OTEventArgs& args) {
  std::optional<int> target;
  // At stage 2, [-1] asks for stage 1, while [0, 3] asks for stage 3 from anywhere; the first of
  // two values is not read.
  if (args.size() == 2) {
    if (const int* stage = OTEventArg<int>(args, 1)) target = *stage;
  } else if (args.size() == 1) {
    if (const int* delta = OTEventArg<int>(args, 0)) target = m_CurStage + *delta;
  }
  if (!target) {
    engine::log::warning("LevelScene: ChangeStage expects [delta] or [0, stage] as ints; ignored");
    return;
  }
  BNStageTransitionBase* transition = m_Transition.get();
  if (!transition) return;
  // CurStage() already gives the requested stage while Transform runs; the stage it returns then
  // replaces that. No range is checked here.
  m_CurStage = *target;
  m_CurStage = transition->Transform(*target);
}

void LevelScene::onGameOver(const std::string&, OTEventArgs&) { engine::startRoutine(this, delay(), "delay"); }

engine::Routine LevelScene::delay() {
  // Lets the other GameOver handlers finish before the objects go.
  co_await engine::waitNextFrame();
  std::vector<engine::SceneObject*> roots = engine::World::get().activeScene().rootObjects();
  for (auto it = roots.rbegin(); it != roots.rend(); ++it)
    if ((*it)->tag() != "MainCamera") engine::destroy(*it);
}
