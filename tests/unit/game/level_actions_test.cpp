// The level state actions other than the level's end: clicks, touch bans, machine control,
// animators, sounds, achievements, self-destruction, distances, and the machine controller.
#include <cmath>

#include "actions_fixture.h"
#include "engine/physics2d/collider2d.h"
#include "engine/tween/tween.h"
#include "game/actions/bn_fsm_controller.h"
#include "game/actions/bn_touch_actions.h"

namespace game_test {
namespace {

using LevelActions = ActionsWorld;

TEST_F(LevelActions, ClickSendsItsEventOnlyWhileTheStateIsActive) {
  engine::SceneObject* o = run(R"([{"type": "BNClickEvent", "Event": "LEAVE"}])",
                               R"(, "components": [{"type": "BoxCollider2D"}])");
  auto* listener = o->getComponent<OTEventTriggerListener>();
  ASSERT_NE(listener, nullptr);
  EXPECT_TRUE(listener->RaycasetValid);
  tap(o);
  EXPECT_EQ(fsmOf(o).activeStateName(), "Left");
  EXPECT_FALSE(listener->RaycasetValid) << "a left state leaves the object transparent to the pointer";
  EXPECT_TRUE(listener->OnClick.empty());
}

TEST_F(LevelActions, ClickSendsToItsEventTarget) {
  engine::SceneObject* o = run(R"([{"type": "BNClickEvent", "EventTarget": {"object": {"ref": "Door"}}, "Event": "OPEN"}])",
                               R"(, "components": [{"type": "BoxCollider2D"}])", "{}",
                               R"(, {"name": "Door", "stateMachines": [{"states": [{"name": "Shut", "transitions": {"OPEN": "Open"}}, {"name": "Open"}]}]})");
  tap(o);
  EXPECT_EQ(fsmOf(o->root()->find("Door")).activeStateName(), "Open");
  EXPECT_EQ(fsmOf(o).activeStateName(), "Run");
}

TEST_F(LevelActions, TouchBanGlobalStopsAllInputOtherwiseOnlyTheScene) {
  struct Case {
    bool global, ban;
    bool moduleBan, raycasterOn;
    std::vector<std::string> posts;
  } cases[] = {
      {true, true, true, true, {}},
      {true, false, false, true, {}},
      {false, true, false, false, {"GameTouchBan false"}},
      {false, false, false, true, {"GameTouchBan true"}},
  };
  for (const Case& c : cases) {
    OTDirector::SP()->OTInputModule()->Ban(!c.moduleBan);
    if (c.global) OTDirector::SP()->OTInputModule()->Ban(!c.ban);
    raycaster()->setEnabled(c.global || c.ban);
    order.clear();
    engine::SceneObject* o = run(std::string(R"([{"type": "BNTouchBan", "IsGlobal": )") + (c.global ? "true" : "false") +
                                 R"(, "Ban": )" + (c.ban ? "true" : "false") + "}]");
    const std::string what = std::string(c.global ? "global" : "scene") + (c.ban ? " ban" : " allow");
    if (c.global) {
      EXPECT_EQ(OTDirector::SP()->OTInputModule()->Ban(), c.moduleBan) << what;
    }
    EXPECT_EQ(raycaster()->enabled(), c.raycasterOn) << what;
    EXPECT_EQ(order, c.posts) << what;
    discard(o);
  }
  OTDirector::SP()->OTInputModule()->Ban(false);
}

TEST_F(LevelActions, BothTouchBansStopTapsOnSceneObjects) {
  for (const char* global : {"true", "false"}) {
    engine::SceneObject* o = run(R"([{"type": "BNClickEvent", "Event": "LEAVE"}])", R"(, "components": [{"type": "BoxCollider2D"}])",
                                 "{}", std::string(R"(, {"name": "Ban", "stateMachines": [{"states": [{"name": "Ban", "actions": [
                                     {"type": "BNTouchBan", "IsGlobal": )") + global + R"(, "Ban": true}]}]}]})");
    tap(o);
    EXPECT_EQ(fsmOf(o).activeStateName(), "Run") << "global " << global;
    OTDirector::SP()->OTInputModule()->Ban(false);
    BNSetSceneTouch(true);
    tap(o);
    EXPECT_EQ(fsmOf(o).activeStateName(), "Left") << "global " << global << ": taps work again once allowed";
    discard(o);
  }
}

TEST_F(LevelActions, InitStateMakesTheMachineResumeWhenItsObjectComesBack) {
  for (bool init : {true, false}) {
    const std::string actions = init ? R"([{"type": "BNInitState"}])" : "[]";
    engine::SceneObject* o = build(R"({"name": "Obj", "stateMachines": [{"states": [
        {"name": "Start", "actions": )" + actions + R"(, "transitions": {"GO": "Later"}}, {"name": "Later"}]}]})");
    frame();
    fsmOf(o).sendEvent("GO");
    o->setActive(false);
    o->setActive(true);
    frame();
    EXPECT_EQ(fsmOf(o).activeStateName(), init ? "Later" : "Start") << (init ? "with" : "without") << " BNInitState";
    discard(o);
  }
}

// "Room/Door", a machine to be switched from "Room/Obj".
class MachineControl : public ActionsWorld {
 protected:
  static constexpr const char* kDoor =
      R"(, {"name": "Door", "stateMachines": [{"states": [{"name": "Shut"}, {"name": "Open"}, {"name": "Broken"}]}]})";
  engine::SceneObject* withDoor(const std::string& actions) {
    engine::SceneObject* o = run(actions, "", "{}", kDoor);
    door = o->root()->find("Door");
    return o;
  }
  std::string doorState() { return fsmOf(door).activeStateName(); }
  engine::SceneObject* door = nullptr;
};

TEST_F(MachineControl, ChangeStateSwitchesTheTargetMachine) {
  withDoor(R"([{"type": "BNFsmChangeState", "TargetMachine": {"ref": "Door"}, "StateName": "Open"}])");
  EXPECT_EQ(doorState(), "Open");
  withDoor(R"([{"type": "BNFsmChangeState", "StateName": "Broken"}])");
  EXPECT_EQ(doorState(), "Shut") << "no target, no change";
}

TEST_F(MachineControl, EventToStateSwallowsOnlyTheMatchingEventWhenAsked) {
  struct Case {
    const char* event;
    bool eat;
    const char* door;
    const char* self;
  } cases[] = {
      {"LEAVE", true, "Open", "Run"},    // matched and eaten: no transition here
      {"LEAVE", false, "Open", "Left"},  // matched, passed on
      {"OTHER", true, "Shut", "Left"},   // not matched: the transition fires, the door stays
  };
  for (const Case& c : cases) {
    engine::SceneObject* o = withDoor(std::string(R"([{"type": "BNAnimatorEventToState", "TargetMachine": {"ref": "Door"},
        "StateName": "Open", "listenerEvent": ")") + c.event + R"(", "eatEvents": )" + (c.eat ? "true" : "false") + "}]");
    EXPECT_EQ(fsmOf(o).activeStateName(), "Run") << "it never finishes";
    fsmOf(o).sendEvent("LEAVE");
    const std::string what = std::string(c.event) + (c.eat ? " eaten" : " passed");
    EXPECT_EQ(doorState(), c.door) << what;
    EXPECT_EQ(fsmOf(o).activeStateName(), c.self) << what;
    discard(o);
  }
}

TEST_F(MachineControl, ControllerSwitchesOnlyMachinesItWasGiven) {
  withDoor("[]");
  engine::SceneObject* host = build(R"({"name": "Host", "components": [{"type": "BNFsmController"}]})");
  BNFsmController* controller = BNFsmController::SP();
  ASSERT_EQ(controller, host->getComponent<BNFsmController>());
  auto* doorMachine = engine::StateMachineComponent::find(door);
  controller->ChangeFSMState(doorMachine, "Open");
  EXPECT_EQ(doorState(), "Shut") << "not added yet";
  // Level logic adds machines by name.
  ASSERT_TRUE(engine::ClassRegistry::get().invoke(*controller, "AddFsm", engine::Value(engine::Ref<engine::Object>(doorMachine))));
  controller->AddFsm(doorMachine);
  controller->ChangeFSMState(doorMachine, "Open");
  EXPECT_EQ(doorState(), "Open");
  controller->RemoveFsm(doorMachine);
  controller->ChangeFSMState(doorMachine, "Broken");
  EXPECT_EQ(doorState(), "Open");
  controller->AddFsm(doorMachine);
  engine::World::get().destroyImmediate(door);
  controller->ChangeFSMState(doorMachine, "Broken");  // gone: nothing, no crash
  engine::World::get().destroyImmediate(host);
  EXPECT_EQ(BNFsmController::SP(), nullptr);
}

// "Room/Slider", whose animator has the state "Slide": x goes from 0 to 4 in one second.
class AnimatorActions : public ActionsWorld {
 protected:
  // Runs the actions on "Room/Obj" with the slider beside it, `from` through the state.
  engine::SceneObject* runBesideSlider(const std::string& actions, float from = 0.9f, bool animatorOn = true) {
    auto clip = engine::AnimationClip::parse(R"({"name": "Slide", "length": 1, "curves": [
        {"path": "", "property": "position", "keys": [{"time": 0, "value": [0, 0]}, {"time": 1, "value": [4, 0]}]}]})",
                                             "test.json", "Slide");
    EXPECT_TRUE(clip) << clip.error();
    engine::SceneObject* o = place(actions, "", "{}", R"(, {"name": "Slider"})");
    slider = o->root()->find("Slider");
    animator = slider->addComponent<engine::Animator>();
    animator->addState("Slide", clip.value());
    animator->play("Slide", 0, from);
    animator->update(0);
    animator->setEnabled(animatorOn);
    frame();
    return o;
  }
  float x() const { return slider->transform()->localPosition().x; }
  engine::SceneObject* slider = nullptr;
  engine::Animator* animator = nullptr;
};

TEST_F(AnimatorActions, StopFreezesThePoseOfTheGivenTime) {
  struct Case {
    const char* action;
    float x;
  } cases[] = {
      {R"({"type": "BNAnimatorStop", "gameObject": {"ref": "Slider"}, "stateName": "Slide", "normalizedTime": 0.5})", 2},
      {R"({"type": "BNAnimatorStop", "gameObject": {"ref": "Slider"}, "stateName": "Slide"})", 0},
      {R"({"type": "BNAnimatorStopStart", "gameObject": {"ref": "Slider"}, "stateName": "Slide"})", 0},
  };
  for (const Case& c : cases) {
    engine::SceneObject* o = runBesideSlider(std::string("[") + c.action + "]");
    EXPECT_FALSE(animator->enabled()) << c.action;
    frame(0.3f);
    EXPECT_NEAR(x(), c.x, 1e-4) << c.action;
    EXPECT_EQ(fsmOf(o).activeStateName(), "Run");
    discard(o);
  }
}

TEST_F(AnimatorActions, PlayEnablesTheAnimatorAndKeepsARunningStateGoing) {
  engine::SceneObject* o = runBesideSlider(
      R"([{"type": "BNAnimatorPlay", "gameObject": {"ref": "Slider"}, "stateName": "Slide", "everyFrame": true}])", 0, false);
  EXPECT_TRUE(animator->enabled());
  frame(0.25f);
  frame(0.25f);
  // Repeated without a time, the play does not restart the state each frame.
  EXPECT_GT(x(), 1.0f);
  EXPECT_FALSE(fsmOf(o).activeState()->actions().front()->finished()) << "every frame";
  discard(o);
  o = runBesideSlider(R"([{"type": "BNAnimatorPlay", "gameObject": {"ref": "Slider"}, "stateName": "Slide", "normalizedTime": 0.25}])");
  EXPECT_LT(animator->currentStateInfo().normalizedTime, 0.5f) << "a given time restarts the state there";
  EXPECT_TRUE(fsmOf(o).activeState()->actions().front()->finished());
}

TEST_F(AnimatorActions, MissingObjectsOnlyFinish) {
  for (const char* action : {R"({"type": "BNAnimatorPlay", "everyFrame": true)", R"({"type": "BNAnimatorStop")",
                             R"({"type": "BNAnimatorStopStart")"}) {
    engine::SceneObject* o = run(std::string("[") + action + R"(, "gameObject": {"var": "gone"}, "stateName": "Slide"}])", "",
                                 R"({"gone": {"type": "object"}})");
    EXPECT_TRUE(fsmOf(o).activeState()->actions().front()->finished()) << action;
    discard(o);
  }
}

// A locked door as levels draw it: a tap moves the machine into a refusal state whose shake
// swings the door to both sides, never further than asked, and ends where the door stood.
TEST_F(LevelActions, ShakeShowsARefusedTapAndEndsWhereTheObjectStood) {
  struct Case {
    const char* name;
    const char* shake;      // the BNShake's fields
    const char* backEvent;  // what takes the machine back to "Locked"
    float distance, duration;
  };
  const Case cases[] = {
      {"defaults", "", "FINISHED", 0.08f, 0.3f},
      {"authored", R"(, "distance": 0.2, "duration": 0.5, "shakes": 2, "finishEvent": "SHOOK")", "SHOOK", 0.2f, 0.5f},
  };
  ASSERT_TRUE(engine::installTweens());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::SceneObject* door = build(std::string(R"({"name": "Door",
        "components": [{"type": "Transform", "position": [1.5, -2, 0]}, {"type": "BoxCollider2D", "size": [2, 3]}],
        "stateMachines": [{"states": [
          {"name": "Locked", "actions": [{"type": "BNClickEvent", "Event": "KNOCK"}], "transitions": {"KNOCK": "Rattle"}},
          {"name": "Rattle", "actions": [{"type": "BNShake")") + c.shake + R"(}], "transitions": {")" +
                                      c.backEvent + R"(": "Locked"}}]}]})");
    frame();
    const engine::Vec3 rest = door->transform()->localPosition();
    tap(door);
    float left = 0, right = 0, seconds = 0;
    for (; fsmOf(door).activeStateName() == "Rattle" && seconds < 2; seconds += 0.02f) {
      engine::Vec3 now = door->transform()->localPosition();
      left = std::min(left, now.x - rest.x);
      right = std::max(right, now.x - rest.x);
      EXPECT_FLOAT_EQ(now.y, rest.y);
      frame();
    }
    EXPECT_EQ(fsmOf(door).activeStateName(), "Locked");
    EXPECT_NEAR(seconds, c.duration, 0.05f) << "back in the locked state when the shake is over";
    EXPECT_GT(right, c.distance / 2);
    EXPECT_LT(left, -c.distance / 2);
    EXPECT_LE(std::max(right, -left), c.distance + 1e-4f);
    EXPECT_EQ(door->transform()->localPosition(), rest);
    discard(door);
  }
}

TEST_F(LevelActions, ShakeLeftEarlyPutsTheObjectBackAndAMissingObjectOnlyFinishes) {
  ASSERT_TRUE(engine::installTweens());
  engine::SceneObject* o = run(R"([{"type": "BNShake", "duration": 1}])", R"(, "components": [{"type": "Transform", "position": [0.5, 1, 0]}])");
  for (int i = 0; i < 5; ++i) frame();
  EXPECT_NE(o->transform()->localPosition().x, 0.5f) << "shaking";
  fsmOf(o).sendEvent("LEAVE");
  EXPECT_EQ(o->transform()->localPosition(), (engine::Vec3{0.5f, 1, 0}));
  for (int i = 0; i < 5; ++i) frame();
  EXPECT_EQ(o->transform()->localPosition(), (engine::Vec3{0.5f, 1, 0})) << "and stays there";
  discard(o);

  o = run(R"([{"type": "BNShake", "gameObject": {"var": "gone"}}])", "", R"({"gone": {"type": "object"}})");
  EXPECT_TRUE(fsmOf(o).activeState()->actions().front()->finished());
  discard(o);
}

TEST_F(LevelActions, LoopedSoundByIdPlaysOnceAndStopsWhenTheStateIsLeft) {
  OTAudioManager* audio = OTAudioManager::SP();
  ASSERT_NE(audio, nullptr);
  engine::SceneObject* o = run(R"([{"type": "BNAudioIDPlay", "audioID": "DoorOpen", "isLoop": true, "stopOnExit": true}])");
  EXPECT_NE(audio->LoopedSound("DoorOpen"), nullptr);
  fsmOf(o).switchState("Run");  // a second entry while it plays
  EXPECT_EQ(audio->LoopedSoundCount(), 1u);
  fsmOf(o).sendEvent("LEAVE");
  EXPECT_EQ(audio->LoopedSound("DoorOpen"), nullptr);
}

TEST_F(LevelActions, SoundsStartStopAndWait) {
  OTAudioManager* audio = OTAudioManager::SP();
  run(R"([{"type": "BNAudioPlay", "audioClip": "Audio/Click", "isLoop": true}])");
  EXPECT_NE(audio->LoopedSound("Click"), nullptr);
  run(R"([{"type": "BNAudioStop", "audioClip": {"res": "Audio/Click"}}])");
  EXPECT_EQ(audio->LoopedSound("Click"), nullptr);
  run(R"([{"type": "BNAudioIDPlay", "audioID": "Win", "isLoop": true, "delayTime": 0.5}])");
  EXPECT_EQ(audio->LoopedSound("Win"), nullptr) << "waits its delay";
  for (int i = 0; i < 30; ++i) frame();
  EXPECT_NE(audio->LoopedSound("Win"), nullptr);
  run(R"([{"type": "BNAudioIDStop", "audioID": "Win"}, {"type": "BNAudioIDStop", "audioID": "NoSuchSound"}])");
  EXPECT_EQ(audio->LoopedSound("Win"), nullptr);
}

TEST_F(LevelActions, AchievementPostsBothEventsInOrder) {
  order.clear();
  run(R"([{"type": "BNAchievement", "AchievementID": 7}])");
  EXPECT_EQ(order, (std::vector<std::string>{"Achievement 7", "MZAchievement 7"}));
}

TEST_F(LevelActions, DestroySelfWaitsItsDelayEvenAfterFinishing) {
  engine::SceneObject* o = run(R"([{"type": "BNDestroySelf", "delay": 2}])");
  engine::Ref<engine::SceneObject> ref(o);
  EXPECT_TRUE(fsmOf(o).activeState()->actions().front()->finished());
  for (int i = 0; i < 90; ++i) frame();
  EXPECT_TRUE(ref) << "gone before its delay";
  for (int i = 0; i < 20; ++i) frame();
  EXPECT_FALSE(ref);
  engine::Ref<engine::SceneObject> now(place(R"([{"type": "BNDestroySelf"}])"));
  frame();
  EXPECT_FALSE(now) << "without a delay it goes at the end of the frame";
}

TEST_F(LevelActions, Vector2DistanceIgnoresZ) {
  engine::SceneObject* o = run(R"([{"type": "BNVector2Distance", "oneVariable": [0, 0, 5], "towVariable": {"var": "b"},
      "storeDistance": {"var": "d"}, "everyFrame": true}])",
                               "", R"({"b": {"type": "vector3", "value": [3, 4, -5]}, "d": {"type": "float"}})");
  auto& vars = fsmOf(o).variables();
  EXPECT_FLOAT_EQ(vars.find("d")->get<float>(), 5);
  vars.find("b")->set(engine::Vec3{6, 8, 0});
  frame();
  EXPECT_FLOAT_EQ(vars.find("d")->get<float>(), 10) << "every frame";
}

}  // namespace
}  // namespace game_test
