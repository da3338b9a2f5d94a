#pragma once
// The level world with the director booted (a test launch class, so no game start-up runs): a
// main camera with the filtering 2D raycaster, the input module, the audio manager on the null
// mixer, a level being played that stays in the test's scene, spies for the ads and analytics
// facades and one log where they and the posts of the level's end appear in order.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "audio/ot_audio_manager.h"
#include "core/director/ot_director.h"
#include "engine/fsm/fsm_install.h"
#include "engine/fsm/state_machine_component.h"
#include "engine/anim/animator.h"
#include "engine/input/input.h"
#include "engine/pointer/pointer_script_commands.h"
#include "engine/render/sprite.h"
#include "engine/scene/object_loader.h"
#include "level_fixture.h"
#include "sdk/bn_ads_manager.h"
#include "sdk/bn_analysis.h"
#include "ui/ot_2d_raycaster.h"
#include "ui/ot_event_trigger_listener.h"
#include "ui/ot_input_module.h"

namespace game_test {

// The launch class the fixture boots with: the game's own start-up does not run.
class ActionsTestLaunch : public OTLaunchApp {
 public:
  void StartUp() override {}
};

class SpyAds : public IADSAdapter {
 public:
  explicit SpyAds(std::vector<std::string>& log) : log_(log) {}
  void ShowBanner(const std::string&) override {}
  void ShowBanner(const std::string&, engine::Vec2, engine::Camera*) override {}
  void HideBanner(const std::string&) override {}
  void ForceUpdatePosition(const std::string&, int, int) override {}
  void PreLoadInterstitial() override {}
  void PreLoadRewardedVideo() override {}
  OTAdsCode ShowInterstitial() override {
    log_.push_back("interstitial");
    return OTAdsCode::OK;
  }
  OTAdsCode ShowRewardedVideo() override { return OTAdsCode::OK; }
  bool AdsIsPermission(const std::string&) override { return true; }
  bool AdsIsReady(const std::string&) override { return true; }

 private:
  std::vector<std::string>& log_;
};

class SpyAnalysis : public IAnalysisAdapter {
 public:
  explicit SpyAnalysis(std::vector<std::string>& log) : log_(log) {}
  void CustomEvent(const std::string&, const OTAnalysisParams&) override {}
  void onBegin(const std::string&) override {}
  void onCompleted(const std::string& id) override { log_.push_back("completed " + id); }
  void onFaild(const std::string& id, const std::string& cause) override { log_.push_back("failed " + id + " [" + cause + "]"); }

 private:
  std::vector<std::string>& log_;
};

class ActionsWorld : public LevelWorld {
 protected:
  void SetUp() override {
    LevelWorld::SetUp();
    engine::Input::setDeviceCapabilities(true, true);
    ASSERT_TRUE(engine::installAnimation());
    ASSERT_TRUE(engine::installStateMachines());
    boot();
    BNADSManager::Init(std::make_shared<SpyAds>(order));
    BNAnalysis::Init(std::make_shared<SpyAnalysis>(order));
    LevelManager::SP().Init(std::make_unique<StayCommand>());
    LevelManager::SP().CreateLevel("s1");
    for (const OTEventTag* tag : {&BNEvent::GameTouchBan, &BNEvent::LevelWin, &BNEvent::GameOver, &BNEvent::Achievement,
                                   &OTUIEvent::UIShow, &OTUIEvent::UIUserData, &kMZAchievement})
      OTEventManager::SP().AddEvent(*tag, OTBind(this, &ActionsWorld::logPost), &order);
    writeScene("Room", camera());
    ASSERT_TRUE(engine::SceneManager::loadSceneNow("Room"));
  }
  // Boots with the test launch class: the game's own start-up does not run.
  void boot() {
    registerModuleClass<ActionsTestLaunch>("GameActionsTests", "ActionsTestLaunch", "OTLaunchApp");
    bootDirector("GameActionsTests", "ActionsTestLaunch");
  }

  void logPost(const std::string& tag, const OTEventArgs& args) {
    std::string line = tag;
    for (std::size_t i = 0; i < args.size(); ++i) {
      if (const int* n = OTEventArg<int>(args, i)) line += " " + std::to_string(*n);
      else if (const bool* b = OTEventArg<bool>(args, i)) line += *b ? " true" : " false";
      else if (const auto* s = OTEventArg<std::shared_ptr<engine::Sprite>>(args, i)) line += " sprite:" + (*s)->name();
      else line += " ?";
    }
    order.push_back(line);
  }

  // Builds an object of the active scene from JSON; fails the test on error.
  engine::SceneObject* build(const std::string& json) {
    auto parsed = engine::parseJson(json, "test");
    EXPECT_TRUE(parsed) << (parsed ? "" : parsed.error());
    if (!parsed) return nullptr;
    auto built = engine::ObjectLoader::instantiate(engine::ObjectTemplate{"test", "test.json", parsed.value()});
    EXPECT_TRUE(built) << (built ? "" : built.error());
    return built ? built.value() : nullptr;
  }
  // "Room/Obj" (references inside the room are relative to it: {"ref": "Door"}), whose machine runs `actions` in its state "Run" and moves on to "Left" on LEAVE;
  // `siblings` are more children of "Room" (JSON entries with a leading comma). Not started yet.
  engine::SceneObject* place(const std::string& actions, const std::string& extra = "", const std::string& variables = "{}",
                             const std::string& siblings = "") {
    engine::SceneObject* room = build(R"({"name": "Room", "children": [{"name": "Obj")" + extra +
                                      R"(, "stateMachines": [{"variables": )" + variables +
                                      R"(, "states": [{"name": "Run", "actions": )" + actions +
                                      R"(, "transitions": {"LEAVE": "Left"}}, {"name": "Left"}]}]})" + siblings + "]}");
    return room ? room->find("Obj") : nullptr;
  }
  // The same, started.
  engine::SceneObject* run(const std::string& actions, const std::string& extra = "", const std::string& variables = "{}",
                           const std::string& siblings = "") {
    engine::SceneObject* o = place(actions, extra, variables, siblings);
    frame();
    return o;
  }
  // Destroys the room of an object made by place() or run().
  static void discard(engine::SceneObject* o) {
    if (o) engine::World::get().destroyImmediate(o->root());
  }
  static engine::StateMachine& fsmOf(engine::SceneObject* o) {
    return engine::StateMachineComponent::find(o)->machine();
  }
  // A tap on the object's screen point through the input module, as a player makes it.
  void tap(engine::SceneObject* o) {
    auto p = engine::screenPointOf(*o);
    ASSERT_TRUE(p) << o->name() << " has no screen point";
    for (auto kind : {engine::InputEvent::Kind::TouchDown, engine::InputEvent::Kind::TouchUp}) {
      engine::Input::queueEvent({kind, 0, *p, {}, engine::KeyCode::None});
      inputFrame();
    }
  }
  void inputFrame(float dt = 0.02f) {
    engine::Input::beginFrame(dt);
    frame(dt);
  }
  static OT2DRaycaster* raycaster() {
    return OTDirector::SP()->MainCamera()->sceneObject()->getComponent<OT2DRaycaster>();
  }

  static inline const OTEventTag kMZAchievement{"MZAchievement"};
  std::vector<std::string> order;
};

}  // namespace game_test
