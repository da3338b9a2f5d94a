// A level scene in play: the bar and the guide it opens, the stage moves it makes from
// ChangeStage requests, the state-machine transition, the stage actions and the tear-down one
// frame after GameOver.
#include "level_fixture.h"

#include "engine/fsm/state_machine_component.h"
#include "engine/object/scene_object.h"
#include "engine/render/camera.h"
#include "game/common/bn_help_utils.h"
#include "game/stages/bn_stage_actions.h"
#include "game/flow/level_scene.h"
#include "ui/ui_config.h"

namespace {

using game_test::LevelWorld;
using game_test::Post;

// Runs real LevelScene objects: play() writes a scene file, loads it through level s1 and runs one
// frame, after which the bar, stage and camera are set up. Tests then send events through the
// event manager and compare the posts recorded by the base fixture with the scene's own state.
// Posts made while the level starts are recorded too, so tests that count posts clear the list
// first.
class LevelStages : public LevelWorld {
 protected:
  // Loads a level scene and runs its first frame.
  LevelScene* play(int totalStage, int curStage, const std::string& extra = "") {
    // Level s1 has Level1 as its Path, so rewriting that file lets one test play several different
    // levels. Each call replaces the scene, and a LevelScene pointer from an earlier call must not
    // be used again.
    writeScene("Level1", levelObjects(totalStage, curStage, extra));
    LevelManager::SP().CreateLevel("s1");
    frame();
    engine::SceneObject* level = engine::World::get().findByPath("Level");
    return level ? level->getComponent<LevelScene>() : nullptr;
  }
  static float cameraX() { return engine::Camera::main()->transform()->position().x; }
  static int globalStage() { return engine::FsmGlobals::findInt("BNGlobalCurStage")->get<int>(); }
  void changeStage(OTEventArgs args) { OTEventManager::SP().ExecuteEvent(BNEvent::ChangeStage, args); }
  // Needs at least one recorded UpdateStageBtn post, since back() on an empty vector is undefined.
  int lastCode() const { return postsOf(BNEvent::BNUI_GameUI_UpdateStageBtn).back().ints.at(0); }
};

TEST_F(LevelStages, StageButtonCodes) {
  // The code is -1 when there is at most one stage, 0 on the first, 2 on the last and 1 between
  // them. With two stages there is no middle, so the codes go from 0 straight to 2.
  struct Case {
    int cur, total, code;
  } cases[] = {{1, 1, -1}, {1, 0, -1}, {1, 3, 0}, {2, 3, 1}, {3, 3, 2}, {1, 2, 0}, {2, 2, 2}};
  for (const Case& c : cases)
    EXPECT_EQ(BNStageTransitionBase::StageBtnCode(c.cur, c.total), c.code) << "stage " << c.cur << " of " << c.total;
}

TEST_F(LevelStages, TheFirstFrameOpensTheBarSetsTheStageAndShowsTheGuideOncePerSave) {
  LevelScene* scene = play(3, 2);
  ASSERT_NE(scene, nullptr);
  // The scene file lists no transition component, so the level scene has to add the default one
  // itself.
  EXPECT_NE(scene->sceneObject()->getComponent<BNStageTransitionDefault>(), nullptr);
  // Stages lie 8.55 apart and stage 1 is at 0, so stage 2 is at 8.55. The scene file puts the
  // camera at 3, which shows that the first frame really moved it.
  EXPECT_FLOAT_EQ(cameraX(), 8.55f);
  EXPECT_EQ(globalStage(), 2);
  EXPECT_EQ(lastCode(), 1);
  // The vector comparison also fixes the order, bar before guide, and rules out further UIShow
  // posts.
  EXPECT_EQ(postsOf(OTUIEvent::UIShow), (std::vector<Post>{{OTUIEvent::UIShow, {BNUIConfig::GameUI}},
                                                            {OTUIEvent::UIShow, {BNUIConfig::GuidePanel}}}));
  EXPECT_TRUE(BNUserDataManager::SP().IsGuide());

  posts.clear();
  LevelManager::SP().ResetLevel();
  frame();
  // The old scene's bar is closed; the new one opens without the guide.
  EXPECT_EQ(postsOf(OTUIEvent::UIDestory), (std::vector<Post>{{OTUIEvent::UIDestory, {BNUIConfig::GameUI}}}));
  EXPECT_EQ(postsOf(OTUIEvent::UIShow), (std::vector<Post>{{OTUIEvent::UIShow, {BNUIConfig::GameUI}}}));

  // The flag was saved: a restarted game reads it back and shows no guide either.
  BNUserDataManager::SP().Init();
  posts.clear();
  LevelManager::SP().ResetLevel();
  frame();
  EXPECT_EQ(postsOf(OTUIEvent::UIShow), (std::vector<Post>{{OTUIEvent::UIShow, {BNUIConfig::GameUI}}}));
}

TEST_F(LevelStages, ChangeStageRequestsAreClampedToTheLevel) {
  // A request with one number is a step from the current stage; one with a leading 0 and a second
  // number names the stage itself. Both are held within 1 and the total: from stage 1, {-1} gives
  // 0 and becomes 1, and {0, 9} in a level of three stages becomes 3.
  struct Case {
    int start;
    OTEventArgs request;
    int stage;
  } cases[] = {
      {1, {-1}, 1}, {1, {1}, 2}, {2, {1}, 3}, {3, {1}, 3},    {1, {0, 3}, 3},
      {3, {0, 1}, 1}, {2, {0, 9}, 3}, {2, {0, 0}, 1}, {2, {0, -4}, 1},
  };
  for (Case& c : cases) {
    SCOPED_TRACE("from stage " + std::to_string(c.start) + " to " + std::to_string(c.stage));
    LevelScene* scene = play(3, c.start);
    ASSERT_NE(scene, nullptr);
    changeStage(c.request);
    EXPECT_EQ(scene->CurStage(), c.stage);
    // The scene, its transition and the global variable each hold the stage, and all three must
    // agree after a request.
    EXPECT_EQ(scene->Transition()->CurStage(), c.stage);
    EXPECT_EQ(globalStage(), c.stage);
    EXPECT_FLOAT_EQ(cameraX(), 8.55f * static_cast<float>(c.stage - 1));
    EXPECT_EQ(lastCode(), BNStageTransitionBase::StageBtnCode(c.stage, 3));
  }
}

TEST_F(LevelStages, ARequestForTheCurrentStageMovesNothingAndPostsNothing) {
  play(3, 2);
  posts.clear();
  changeStage({0, 2});
  EXPECT_TRUE(postsOf(BNEvent::BNUI_GameUI_UpdateStageBtn).empty());
  EXPECT_TRUE(postsOf(BNEvent::BNUI_GameUI_VisbleStageBtnBox).empty());
}

TEST_F(LevelStages, ASingleStageLevelIgnoresStageChangesAndHidesTheButtons) {
  LevelScene* scene = play(1, 1);
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(lastCode(), -1);
  // The camera starts at 3 in the file, so 0 means that even a single-stage level places it on
  // stage 1.
  EXPECT_FLOAT_EQ(cameraX(), 0);
  changeStage({1});
  changeStage({0, 3});
  EXPECT_EQ(scene->CurStage(), 1);
  EXPECT_FLOAT_EQ(cameraX(), 0);
}

TEST_F(LevelStages, AMalformedRequestIsIgnored) {
  LevelScene* scene = play(3, 2);
  // Three shapes that are neither a step nor an absolute request: an argument of the wrong type,
  // no arguments, and one too many.
  changeStage({std::string("next")});
  changeStage({});
  changeStage({0, 1, 2});
  EXPECT_EQ(scene->CurStage(), 2);
}

TEST_F(LevelStages, TheStateMachineTransitionMovesTheCameraOnlyAtItsMiddle) {
  const std::string machine = R"({"type": "BNStageTransitionStateMachine"})";
  // The transition is already on the object here and takes the place of the default one. The
  // states carry no actions, so nothing in the machine calls TransformMiddle by itself.
  writeScene("Level1", camera() + R"(, {"name": "Level", "components": [{"type": "LevelScene", "m_TotalStage": 3},
      {"type": "BNStageTransitionStateMachine"}],
      "stateMachines": [{"name": "Fade", "states": [{"name": "Idle"}, {"name": "StartStageTransform"}]}]})");
  LevelManager::SP().CreateLevel("s1");
  frame();
  auto* transition = engine::World::get().findByPath("Level")->getComponent<BNStageTransitionStateMachine>();
  ASSERT_NE(transition, nullptr);
  auto* fsm = engine::StateMachineComponent::find(transition->sceneObject());
  ASSERT_NE(fsm, nullptr);
  posts.clear();

  changeStage({1});
  EXPECT_EQ(fsm->machine().activeStateName(), "StartStageTransform");
  // The stage number changes at once, while the camera and both button posts wait for the middle
  // of the transition.
  EXPECT_EQ(transition->CurStage(), 2);
  EXPECT_FLOAT_EQ(cameraX(), 0);
  EXPECT_TRUE(postsOf(BNEvent::BNUI_GameUI_VisbleStageBtnBox).empty());
  EXPECT_TRUE(postsOf(BNEvent::BNUI_GameUI_UpdateStageBtn).empty());

  // Calls the method by its registered name, so it must stay registered under exactly this string.
  engine::ClassRegistry::get().invoke(*transition, "TransformMiddle", engine::Value());
  EXPECT_FLOAT_EQ(cameraX(), 8.55f);
  EXPECT_EQ(postsOf(BNEvent::BNUI_GameUI_VisbleStageBtnBox),
            (std::vector<Post>{{BNEvent::BNUI_GameUI_VisbleStageBtnBox, {1, BNHelpUtils::StageVisbleBox_Switch_Mask}}}));
  EXPECT_EQ(lastCode(), 1);
}

TEST_F(LevelStages, SetStageActionAsksForAnAbsoluteStage) {
  // The action's value is an absolute stage, clamped like an event request: in a level of three
  // stages, 0 and -3 give 1, and 9 gives 3.
  struct Case {
    int value, stage;
  } cases[] = {{2, 2}, {0, 1}, {-3, 1}, {9, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    LevelScene* scene = play(3, 1);
    BNSetStage action;
    action.Stage = engine::FsmInt(c.value);
    action.onEnter();
    EXPECT_TRUE(action.finished());
    EXPECT_EQ(scene->CurStage(), c.stage);
  }
}

TEST_F(LevelStages, CameraVisibleActionPostsTheCameraReason) {
  for (bool visible : {false, true}) {
    posts.clear();
    BNCameraVisbleStageBox action;
    action.Visble = engine::FsmBool(visible);
    action.onEnter();
    EXPECT_TRUE(action.finished());
    // The recorder stores bools as 1 or 0, so `visible` compares as an int. The second number says
    // who asks, here the camera and not a stage switch.
    EXPECT_EQ(postsOf(BNEvent::BNUI_GameUI_VisbleStageBtnBox),
              (std::vector<Post>{{BNEvent::BNUI_GameUI_VisbleStageBtnBox, {visible, BNHelpUtils::StageVisbleBox_Camera_Mask}}}));
  }
}

TEST_F(LevelStages, OneFrameAfterGameOverOnlyTheMainCameraRemains) {
  LevelScene* scene = play(2, 1);
  ASSERT_NE(scene, nullptr);
  posts.clear();
  OTEventManager::SP().ExecuteEvent(BNEvent::GameOver);
  // The camera, Level and Prop are all still there right after the event; the removal waits for
  // the next frame.
  EXPECT_EQ(engine::World::get().activeScene().rootObjects().size(), 3u);
  frame();
  std::vector<engine::SceneObject*> roots = engine::World::get().activeScene().rootObjects();
  ASSERT_EQ(roots.size(), 1u);
  EXPECT_EQ(roots[0]->tag(), "MainCamera");
  EXPECT_EQ(postsOf(OTUIEvent::UIDestory), (std::vector<Post>{{OTUIEvent::UIDestory, {BNUIConfig::GameUI}}}));
}

TEST_F(LevelStages, ChangeFsmStateSwitchesARunningMachineAndStartsAnotherThere) {
  writeScene("Level1", camera() + R"(, {"name": "Box", "stateMachines": [{"name": "Lid",
      "states": [{"name": "Shut"}, {"name": "Open"}]}]})");
  LevelManager::SP().CreateLevel("s1");
  frame();
  auto* running = engine::StateMachineComponent::find(engine::World::get().findByPath("Box"));
  ASSERT_TRUE(running && running->machine().initialised());
  BNHelpUtils::ChangeFSMState(running, "Open");
  EXPECT_EQ(running->machine().activeStateName(), "Open");

  // This machine is built in code and has not run yet. Changing its state leaves it uninitialised
  // and only sets where it will start, so the next frame brings it up in Open instead of Shut.
  engine::SceneObject* other = engine::World::get().createObject("Other");
  auto* fresh = other->addComponent<engine::StateMachineComponent>();
  fresh->machine().addState("Shut");
  fresh->machine().addState("Open");
  ASSERT_TRUE(fresh->machine().link());
  BNHelpUtils::ChangeFSMState(fresh, "Open");
  EXPECT_FALSE(fresh->machine().initialised());
  frame();
  EXPECT_EQ(fresh->machine().activeStateName(), "Open");
  // A null component must be tolerated; the test only requires that the call returns.
  BNHelpUtils::ChangeFSMState(nullptr, "Open");
}

}  // namespace
