// The generic actions, each through a machine built from scene JSON as authors write it.
#include <cmath>

#include "engine/fsm/state_machine.h"
#include "engine/object/registry.h"
#include "engine/object/scene_object.h"
#include "engine/platform/log.h"
#include "engine/scene/resource_field.h"
#include "fsm_support.h"

using namespace engine;
using fsmtest::objectWith;

namespace {

// A sprite resource cut down to its path, so a test can tell which resource an action asked for by
// comparing one string.
struct FakeSprite {
  std::string path;
};

// Stands in for a renderer or text: the fields the display actions write, a method to call.
class FakeRenderer : public Component {
 public:
  std::shared_ptr<FakeSprite> sprite;
  Color color;
  std::string text;
  // This is the sum of the arguments given to bump(), not a count of calls: one call with 4 leaves
  // 4.
  int bumps = 0;
  std::string lastWord;

  // The strings here are the names the scene JSON and the actions look up: "Bump" and "Say" are
  // what CallMethod asks for, and "text" is the field SetText searches the object's components
  // for. Renaming a member is harmless, but changing a string breaks the cases that use it.
  static void reflect(ClassBuilder<FakeRenderer>& b) {
    b.field("sprite", &FakeRenderer::sprite)
        .field("color", &FakeRenderer::color)
        .field("text", &FakeRenderer::text)
        .method("Bump", &FakeRenderer::bump)
        .method("Say", &FakeRenderer::say);
  }
  void bump(int by) { bumps += by; }
  void say(std::string w) { lastWord = std::move(w); }
};

class Actions : public fsmtest::FsmTest {
 protected:
  void SetUp() override {
    registerClass<FakeRenderer>("FakeRenderer", "Component");
    // Loads without touching a file. A path containing "missing" gives null, which is how a case
    // provokes a failed load; another path gives a sprite that remembers it.
    Resources::registerLoader<FakeSprite>([](const std::string& p) {
      return p.find("missing") == std::string::npos ? std::make_shared<FakeSprite>(FakeSprite{p}) : nullptr;
    });
    FsmTest::SetUp();
  }
  // A machine whose state "Run" holds `actions` and leaves on the events the cases send.
  SceneObject* run(const std::string& actions, const std::string& variables = "{}", int frameCount = 1) {
    // Both arguments are pasted in as JSON text, so `actions` must be a list and `variables` an
    // object. The six events lead to six differently named states, so the active state's name
    // tells which event was sent. FINISHED has no transition here, which is why a state whose
    // actions are done stays in Run.
    auto* o = build(objectWith(R"({"variables": )" + variables + R"(, "states": [
        {"name": "Run", "actions": )" + actions + R"(,
         "transitions": {"YES": "Yes", "NO": "No", "ONE": "One", "TWO": "Two", "OTHER": "Other", "DONE": "Done"}},
        {"name": "Yes"}, {"name": "No"}, {"name": "One"}, {"name": "Two"}, {"name": "Other"}, {"name": "Done"}]})"));
    frames(frameCount);
    return o;
  }
  // The result of find() is dereferenced unchecked, so the name must be a variable the machine
  // declares. Going through JSON lets one comparison serve ints, bools, floats, strings and
  // vectors.
  static Json var(SceneObject* o, const std::string& name) { return fsm(o).variables().find(name)->toJson(); }
};

// Cases with a compare or switch expect a state other than Run and an unchanged variable; the set
// and add cases expect Run and a new value. A variable declared without a value starts at 0 or
// false, so "compare bool" tests false against true and sends NO.
TEST_F(Actions, VariableActionsSetAddCompareAndSwitch) {
  // The global has to exist before the machine that names it is built, because an unknown global
  // is a build error. The case using it gives no "op": 3 compared to 3 sends YES.
  FsmGlobals::variables().add("TestStage", FsmVarType::Int)->set(3);
  struct Case {
    const char* what;
    const char* actions;
    const char* variables;
    const char* state;     // expected state after one frame
    const char* variable;  // and this variable's value
    Json value;
  } cases[] = {
      {"set int", R"([{"type": "SetInt", "variable": {"var": "n"}, "value": 5}])", R"({"n": {"type": "int"}})", "Run", "n", 5},
      {"set bool from a variable", R"([{"type": "SetBool", "variable": {"var": "b"}, "value": {"var": "t"}}])",
       R"({"b": {"type": "bool"}, "t": {"type": "bool", "value": true}})", "Run", "b", true},
      {"set float", R"([{"type": "SetFloat", "variable": {"var": "f"}, "value": 2.5}])", R"({"f": {"type": "float"}})", "Run", "f", 2.5},
      {"set string", R"([{"type": "SetString", "variable": {"var": "s"}, "value": "hi"}])", R"({"s": {"type": "string"}})", "Run", "s", "hi"},
      {"set vector", R"([{"type": "SetVector3", "variable": {"var": "v"}, "value": [1, 2, 3]}])", R"({"v": {"type": "vector3"}})", "Run", "v", Json::array({1, 2, 3})},
      {"add int", R"([{"type": "AddInt", "variable": {"var": "n"}, "add": 3}])", R"({"n": {"type": "int", "value": 2}})", "Run", "n", 5},
      {"add int every frame (one frame: enter and update)", R"([{"type": "AddInt", "variable": {"var": "n"}, "add": 1, "everyFrame": true}])",
       R"({"n": {"type": "int"}})", "Run", "n", 2},
      {"add float", R"([{"type": "AddFloat", "variable": {"var": "f"}, "add": 0.5}])", R"({"f": {"type": "float", "value": 1}})", "Run", "f", 1.5},
      {"compare int true", R"([{"type": "CompareInt", "value": {"var": "n"}, "op": "<", "compareTo": 3, "trueEvent": "YES", "falseEvent": "NO"}])",
       R"({"n": {"type": "int", "value": 2}})", "Yes", "n", 2},
      {"compare int false", R"([{"type": "CompareInt", "value": {"var": "n"}, "op": ">=", "compareTo": 3, "trueEvent": "YES", "falseEvent": "NO"}])",
       R"({"n": {"type": "int", "value": 2}})", "No", "n", 2},
      {"compare a global", R"([{"type": "CompareInt", "value": {"global": "TestStage"}, "compareTo": 3, "trueEvent": "YES", "falseEvent": "NO"}])",
       R"({"n": {"type": "int"}})", "Yes", "n", 0},
      {"compare bool", R"([{"type": "CompareBool", "value": {"var": "b"}, "compareTo": true, "trueEvent": "YES", "falseEvent": "NO"}])",
       R"({"b": {"type": "bool"}})", "No", "b", false},
      {"compare float", R"([{"type": "CompareFloat", "value": 0.5, "op": "<=", "compareTo": {"var": "f"}, "trueEvent": "YES"}])",
       R"({"f": {"type": "float", "value": 0.5}})", "Yes", "f", 0.5},
      {"compare string", R"([{"type": "CompareString", "value": {"var": "s"}, "op": "!=", "compareTo": "x", "trueEvent": "YES", "falseEvent": "NO"}])",
       R"({"s": {"type": "string", "value": "x"}})", "No", "s", "x"},
      {"switch int", R"([{"type": "SwitchInt", "value": {"var": "n"}, "cases": {"1": "ONE", "2": "TWO"}, "defaultEvent": "OTHER"}])",
       R"({"n": {"type": "int", "value": 2}})", "Two", "n", 2},
      {"switch int default", R"([{"type": "SwitchInt", "value": {"var": "n"}, "cases": {"1": "ONE"}, "defaultEvent": "OTHER"}])",
       R"({"n": {"type": "int", "value": 7}})", "Other", "n", 7},
      {"switch string", R"([{"type": "SwitchString", "value": {"var": "s"}, "cases": {"a": "ONE", "b": "TWO"}}])",
       R"({"s": {"type": "string", "value": "a"}})", "One", "s", "a"},
  };
  for (auto& c : cases) {
    // Clears the objects of the case before, so frames() runs just the new machine. The globals
    // are not part of the world: TestStage is still found after many of these resets.
    World::get().reset();
    auto* o = run(c.actions, c.variables);
    EXPECT_EQ(fsm(o).activeStateName(), c.state) << c.what;
    EXPECT_EQ(var(o, c.variable), c.value) << c.what;
  }
}

// The same room is built twice, differing just in resetOnExit. Lid starts active, so with the flag
// set, leaving the state makes it active again; without the flag it stays hidden.
TEST_F(Actions, ActivateObjectRestoresOnExitWhenAsked) {
  struct Case {
    bool resetOnExit;
    bool activeAfterExit;
  } cases[] = {{true, true}, {false, false}};
  for (auto& c : cases) {
    World::get().reset();
    // The first literal is wrapped in std::string because the flag's text is a plain char pointer,
    // and two of those cannot be joined with +.
    auto* o = build(std::string(R"({"name": "Room", "children": [{"name": "Lid"}], "stateMachines": [{"states": [
        {"name": "Hide", "transitions": {"GO": "Next"}, "actions": [
           {"type": "ActivateObject", "gameObject": {"ref": "Lid"}, "activate": false, "resetOnExit": )") +
                    (c.resetOnExit ? "true" : "false") + R"(}]},
        {"name": "Next", "actions": [{"type": "Wait", "time": 5}]}]}]})");
    frames(1);
    EXPECT_FALSE(o->find("Lid")->activeSelf());
    // The event is handled inside this call, exit callbacks included, so Lid can be checked
    // straight after it without running another frame.
    fsm(o).sendEvent("GO");
    EXPECT_EQ(o->find("Lid")->activeSelf(), c.activeAfterExit) << "resetOnExit " << c.resetOnExit;
  }
}

// Both actions count as finished on the first frame, delay or not, so FINISHED moves the machine
// to Elsewhere while Later is still waiting. The pending destruction must therefore outlive the
// state that asked for it.
TEST_F(Actions, DestroyObjectNowOrAfterADelayEvenOnceTheStateIsLeft) {
  auto* o = build(R"({"name": "Room", "children": [{"name": "Now"}, {"name": "Later"}], "stateMachines": [{"states": [
      {"name": "Go", "actions": [{"type": "DestroyObject", "gameObject": {"ref": "Now"}},
                                 {"type": "DestroyObject", "gameObject": {"ref": "Later"}, "delay": 2}],
       "transitions": {"FINISHED": "Elsewhere"}},
      {"name": "Elsewhere", "actions": [{"type": "Wait", "time": 100}]}]}]})");
  // The handles are taken while both children exist. A Ref tests false once its object is
  // destroyed, where a raw pointer would dangle.
  Ref<SceneObject> now(o->find("Now")), later(o->find("Later"));
  frames(1, 0.5f);
  EXPECT_FALSE(now);
  EXPECT_TRUE(later);
  EXPECT_EQ(fsm(o).activeStateName(), "Elsewhere");
  frames(3, 0.5f);  // game time 2.0; the action ran at 0.5, so it is due at 2.5
  EXPECT_TRUE(later);
  // This fifth step of 0.5 s brings game time to 2.5, the moment the delay runs out.
  frames(1, 0.5f);
  EXPECT_FALSE(later);
}

// The frame that enters the state also counts towards the time. A delay of 1 s is over on the
// fourth frame of 0.25 s, hence three frames before it, and a wait of 0.5 s is over on the second.
// NextFrameEvent ignores the update in its entering frame and sends on the following one.
TEST_F(Actions, TimedEventsSendAtTheirTime) {
  struct Case {
    const char* what;
    const char* actions;
    int framesBefore;  // frames of 0.25 s after which the machine is still in Run
  } cases[] = {
      {"send event with a delay", R"([{"type": "SendEvent", "event": "DONE", "delay": 1}])", 3},
      {"wait then an event", R"([{"type": "Wait", "time": 0.5, "finishEvent": "DONE"}])", 1},
      {"next frame event", R"([{"type": "NextFrameEvent", "event": "DONE"}])", 1},
      {"send event without delay", R"([{"type": "SendEvent", "event": "DONE"}])", 0},
  };
  for (auto& c : cases) {
    World::get().reset();
    auto* o = build(objectWith(R"({"states": [{"name": "Run", "actions": )" + std::string(c.actions) +
                               R"(, "transitions": {"DONE": "Done"}}, {"name": "Done"}]})"));
    // Checking after each step catches an event that comes too early and names the frame. For the
    // event without delay the loop body does not run, as the machine must reach Done on its first
    // frame.
    for (int i = 0; i < c.framesBefore; ++i) {
      frames(1, 0.25f);
      EXPECT_EQ(fsm(o).activeStateName(), "Run") << c.what << " frame " << i;
    }
    frames(1, 0.25f);
    EXPECT_EQ(fsm(o).activeStateName(), "Done") << c.what;
  }
}

TEST_F(Actions, LogWritesTheMachineAndState) {
  // The capture has to be in place before the machine runs, because the actions write while the
  // first frame is processed.
  LogCapture log;
  run(R"([{"type": "Log", "text": "drawer opened"}, {"type": "Log", "text": "odd", "warning": true}])");
  // The prefix is object, machine and state. "Obj" is the name objectWith() gives when none is
  // passed, and "FSM" is the name of a machine whose JSON has none.
  EXPECT_TRUE(log.contains("Obj:FSM [Run]: drawer opened"));
  EXPECT_TRUE(log.contains("[warning]") || log.contains("odd"));
}

TEST_F(Actions, CallMethodByNameWithAnArgument) {
  // The first call names its component, the second leaves it out and the method is still found,
  // with its argument read from a variable. The third asks for a method that no component has.
  auto* o = build(R"({"name": "Box", "components": [{"type": "FakeRenderer"}], "stateMachines": [{
      "variables": {"word": {"type": "string", "value": "open"}}, "states": [{"name": "Run", "actions": [
        {"type": "CallMethod", "component": "FakeRenderer", "method": "Bump", "argument": 4},
        {"type": "CallMethod", "method": "Say", "argument": {"var": "word"}},
        {"type": "CallMethod", "method": "Missing"}]}]}]})");
  frames(1);
  auto* r = o->getComponent<FakeRenderer>();
  EXPECT_EQ(r->bumps, 4);
  EXPECT_EQ(r->lastWord, "open");
  // One entry means the two calls that worked logged nothing. The assertion stops the test here,
  // since indexing an empty log would be undefined.
  ASSERT_EQ(fsm(o).log().size(), 1u);
  EXPECT_NE(fsm(o).log()[0].find("has a method \"Missing\""), std::string::npos);
}

// One good write is followed by three that fail on the machine, the variable and the type in turn.
// A failure does not keep the actions after it from running, so three messages arrive in the order
// of the list.
TEST_F(Actions, SetMachineVariableReachesAnotherMachineOrWarns) {
  auto* o = build(R"({"name": "Room", "children": [
      {"name": "Safe", "stateMachines": [{"name": "Lock", "variables": {"code": {"type": "int"}},
                                          "states": [{"name": "Idle"}]}]}],
    "stateMachines": [{"states": [{"name": "Run", "actions": [
      {"type": "SetMachineVariable", "gameObject": {"ref": "Safe"}, "machineName": "Lock", "variableName": "code", "value": 42},
      {"type": "SetMachineVariable", "gameObject": {"ref": "Safe"}, "machineName": "Nope", "variableName": "code", "value": 1},
      {"type": "SetMachineVariable", "gameObject": {"ref": "Safe"}, "machineName": "Lock", "variableName": "nope", "value": 1},
      {"type": "SetMachineVariable", "gameObject": {"ref": "Safe"}, "machineName": "Lock", "variableName": "code", "value": "text"}
    ]}]}]})");
  frames(1);
  // The last action tried to put text into this same variable, so 42 also shows that a rejected
  // value leaves the old one alone.
  EXPECT_EQ(StateMachineComponent::find(o->find("Safe"), "Lock")->findIntVariable("code")->get<int>(), 42);
  // The warnings go to the log of the machine running the actions, not to that of the machine they
  // aim at.
  auto& log = fsm(o).log();
  ASSERT_EQ(log.size(), 3u);
  EXPECT_NE(log[0].find("Could not find FSM: Nope"), std::string::npos);
  EXPECT_NE(log[1].find("Could not find variable: nope"), std::string::npos);
  EXPECT_NE(log[2].find("cannot store text in int variable"), std::string::npos);
}

TEST_F(Actions, DisplayActionsWriteSpriteColourAlphaAndText) {
  // The actions run in list order on the same component, so SetAlpha comes after SetColor and
  // replaces its alpha alone: red stays 1 and green 0 while alpha becomes 0.25. Atlas and sprite
  // name are joined with "#" into one resource path.
  auto* o = build(R"({"name": "Lamp", "components": [{"type": "FakeRenderer"}], "stateMachines": [{"states": [
      {"name": "Run", "actions": [
        {"type": "SetSprite", "atlas": "SpriteAtlas/ItemAtlas", "sprite": "key"},
        {"type": "SetColor", "color": "#FF000080"},
        {"type": "SetAlpha", "alpha": 0.25},
        {"type": "SetText", "text": "Hello"}], "transitions": {"GO": "Path"}},
      {"name": "Path", "actions": [{"type": "SetSprite", "sprite": "Sprites/missing"}]}]}]})");
  frames(1);
  auto* r = o->getComponent<FakeRenderer>();
  ASSERT_TRUE(r->sprite);
  EXPECT_EQ(r->sprite->path, "SpriteAtlas/ItemAtlas#key");
  EXPECT_EQ(r->color.r, 1.0f);
  EXPECT_EQ(r->color.g, 0.0f);
  EXPECT_FLOAT_EQ(r->color.a, 0.25f);
  EXPECT_EQ(r->text, "Hello");
  // Entering Path happens within this call. Its sprite path contains "missing", so the loader
  // returns null and the sprite set before is cleared rather than kept.
  fsm(o).sendEvent("GO");
  EXPECT_FALSE(r->sprite);  // a missing sprite shows nothing, and says why
  ASSERT_EQ(fsm(o).log().size(), 1u);
  EXPECT_NE(fsm(o).log()[0].find("missing resource"), std::string::npos);
}

TEST_F(Actions, DisplayActionsWarnWhenNothingHasTheField) {
  // The object is built without a FakeRenderer, so nothing on it has a "text" field to write.
  auto* o = run(R"([{"type": "SetText", "text": "x"}])");
  ASSERT_EQ(fsm(o).log().size(), 1u);
  EXPECT_NE(fsm(o).log()[0].find("no component with a \"text\" field"), std::string::npos);
}

TEST_F(Actions, TweensMoveScaleTurnAndFadeThenSendTheirEvent) {
  // A relative tween adds "to" to the starting value: position goes from 1 to 1 + 2 = 3, rotation
  // from 30 to 30 - 90 = -60. No scale is given, so it starts at 1, and a quarter of the way to 3
  // is 1.5.
  auto* o = build(R"({"name": "Card", "components": [{"type": "FakeRenderer", "color": [1, 1, 1, 1]},
                                                     {"type": "Transform", "position": [1, 0, 0], "rotation": 30}],
    "stateMachines": [{"states": [{"name": "Run", "actions": [
      {"type": "TweenPosition", "to": [2, 0, 0], "relative": true, "duration": 1, "finishEvent": "DONE"},
      {"type": "TweenScale", "to": [3, 3, 1], "duration": 1, "delay": 0.25},
      {"type": "TweenRotation", "to": -90, "relative": true, "duration": 1},
      {"type": "TweenAlpha", "to": 0, "duration": 1, "easing": "outQuad"}],
      "transitions": {"DONE": "Done"}}, {"name": "Done"}]}]})");
  frames(1, 0.5f);  // entered and updated once: half a second in
  EXPECT_FLOAT_EQ(o->transform()->localPosition().x, 2.0f);  // halfway, linear
  EXPECT_FLOAT_EQ(o->transform()->localScale().x, 1.5f);     // a quarter: the first 0.25 s were delay
  EXPECT_FLOAT_EQ(o->getComponent<FakeRenderer>()->color.a, 0.25f);  // out-quad at half: 0.75 of the way
  EXPECT_FLOAT_EQ(o->transform()->localRotationZ(), -15.0f);         // halfway from 30 to 30 - 90
  EXPECT_EQ(fsm(o).activeStateName(), "Run");
  // TweenPosition is first in the list and reaches its end at 1 s. Its DONE leaves the state
  // before the later tweens get their second update, so moving it down the list would change the
  // scale and rotation expected below.
  frames(1, 0.5f);
  EXPECT_FLOAT_EQ(o->transform()->localPosition().x, 3.0f);
  EXPECT_EQ(fsm(o).activeStateName(), "Done");
  // Leaving the state stopped the scale and rotation tweens where they were.
  EXPECT_FLOAT_EQ(o->transform()->localScale().x, 1.5f);
  EXPECT_FLOAT_EQ(o->transform()->localRotationZ(), -15.0f);
}

// An unknown name gives a warning and no request. A known one is merely noted by the action; the
// scene changes when processPendingLoad() is called, so the active scene is checked after that.
TEST_F(Actions, LoadSceneAsksForTheSceneOrWarns) {
  auto* o = run(R"([{"type": "LoadScene", "scene": "NoSuchScene"}])");
  ASSERT_EQ(fsm(o).log().size(), 1u);
  // This must come before the second half, which leaves a request pending.
  EXPECT_FALSE(SceneManager::hasPendingLoad());
  World::get().reset();
  run(R"([{"type": "LoadScene", "scene": "FsmSampleDone"}])");
  EXPECT_TRUE(SceneManager::hasPendingLoad());
  EXPECT_TRUE(SceneManager::processPendingLoad());
  EXPECT_EQ(SceneManager::activeScene().name, "FsmSampleDone");
}

}  // namespace
