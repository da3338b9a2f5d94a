#include "game/flow/level_scene.h"

#include <any>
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

OT_REGISTER_CLASS(LevelScene, "LevelScene", "Behaviour");

namespace {

std::optional<int> intArg(const OTEventArgs& args, std::size_t index) {
  if (index >= args.size()) return std::nullopt;
  if (const int* v = std::any_cast<int>(&args[index])) return *v;
  return std::nullopt;
}

}  // namespace

void LevelScene::awake() {
  OTPostUIEvent(OTUIEvent::UIShow, BNUIConfig::GameUI);
  OTEventManager::SP().AddEvent(
      BNEvent::GameOver, [this](const std::string& tag, OTEventArgs& args) { onGameOver(tag, args); }, this);
}

void LevelScene::start() {
  // A single-stage level never moves, so it does not listen.
  if (m_TotalStage > 1)
    OTEventManager::SP().AddEvent(
        BNEvent::ChangeStage, [this](const std::string& tag, OTEventArgs& args) { onChangeStage(tag, args); }, this);
  BNStageTransitionBase* transition = getComponent<BNStageTransitionBase>();
  if (!transition) transition = sceneObject()->addComponent<BNStageTransitionDefault>();
  m_Transition = transition;
  transition->Init(m_CurStage, m_TotalStage);
  m_CurStage = transition->CurStage();

  BNUserDataManager& progress = BNUserDataManager::SP();
  if (!progress.IsGuide()) {
    OTPostUIEvent(OTUIEvent::UIShow, BNUIConfig::GuidePanel);
    progress.IsGuide(true);
  }
  BNADSManager::ShowBanner(BNADSManager::BannerAdsID);
}

void LevelScene::onDestroy() {
  OTPostUIEvent(OTUIEvent::UIDestory, BNUIConfig::GameUI);
  OTEventManager::SP().RemoveAllEvent(this);
}

void LevelScene::onChangeStage(const std::string&, OTEventArgs& args) {
  std::optional<int> target;
  if (args.size() == 2) {
    target = intArg(args, 1);
  } else if (args.size() == 1) {
    if (auto delta = intArg(args, 0)) target = m_CurStage + *delta;
  }
  if (!target) {
    engine::log::warning("LevelScene: ChangeStage expects [delta] or [0, stage] as ints; ignored");
    return;
  }
  BNStageTransitionBase* transition = m_Transition.get();
  if (!transition) return;
  m_CurStage = *target;
  m_CurStage = transition->Transform(*target);
}

void LevelScene::onGameOver(const std::string&, OTEventArgs&) { engine::startRoutine(this, delay(), "delay"); }

engine::Routine LevelScene::delay() {
  co_await engine::waitNextFrame();
  std::vector<engine::SceneObject*> roots = engine::World::get().activeScene().rootObjects();
  for (auto it = roots.rbegin(); it != roots.rend(); ++it)
    if ((*it)->tag() != "MainCamera") engine::destroy(*it);
}
