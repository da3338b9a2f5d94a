/*
 * Drives an Animator with small JSON clips and checks the pose, the events and the state it
 * reports. The fixture builds a Door object with the children Lid and Lamp, and puts the animator
 * next to a spy component that receives events and property keys by their reflected names. Most
 * tests play a state, run frames of a tenth of a second and compare the result with values worked
 * out from the keys. Others call update directly, load the animator from object data, or feed
 * broken clips to the parser and check the error text. The engine is reset before and after each
 * fixture test, because the world, the time and the resources are shared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/runtime/frame_loop.h"
#include "engine/runtime/time.h"
#include "engine/scene/object_loader.h"
#include "engine/scene/resources.h"
#include "engine/testing/engine_reset.h"

namespace engine {

// Records the animation events it receives and takes colour and sprite keys by field name.
class EventSpy : public Component {
 public:
  // The strings are the names that clips use: a curve with property "color" or "sprite" writes the
  // field, and an event's "method" picks the function. Renaming one here means changing the clips
  // below too.
  static void reflect(ClassBuilder<EventSpy>& b) {
    b.field("color", &EventSpy::color).field("sprite", &EventSpy::sprite)
        .method("onHit", &EventSpy::onHit).method("onDone", &EventSpy::onDone)
        .method("onSwitch", &EventSpy::onSwitch);
  }
  // The frame number is stored with the argument so that a test can check when an event fired as
  // well as how often. The expectations count the first frame as 1.
  void onHit(std::string arg) { calls.push_back("hit:" + arg + "@" + std::to_string(Time::frameCount())); }
  void onDone() { calls.push_back("done@" + std::to_string(Time::frameCount())); }
  // Changes the state from inside an event call, while the animator is still working through the
  // events of the current step.
  void onSwitch(std::string state) { getComponent<Animator>()->play(state); calls.push_back("switch"); }
  Color color = Color::white();
  std::string sprite;
  std::vector<std::string> calls;
};

namespace {

// A parse error is recorded as a failure but does not stop the test; the caller then gets a null
// clip.
std::shared_ptr<AnimationClip> clipOf(const std::string& json) {
  auto clip = AnimationClip::parse(json, "test.json", "Clip");
  EXPECT_TRUE(clip) << clip.error();
  return clip ? clip.value() : nullptr;
}

// A path names a child of the animated object, and an empty path means the object itself.
// Position, rotation, scale and color blend between keys, while active and sprite switch at a key.
// The rotation curve ends at 0.5, halfway through the clip, so the time after its last key is
// covered as well.
const char* kSlide = R"({
  "name": "Slide", "length": 1.0,
  "curves": [
    {"path": "Lid", "property": "position", "keys": [{"time": 0, "value": [0, 0]}, {"time": 1, "value": [4, 2]}]},
    {"path": "Lid", "property": "rotation", "keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 90}]},
    {"path": "", "property": "scale", "keys": [{"time": 0, "value": [1, 1]}, {"time": 1, "value": [3, 2]}]},
    {"path": "", "property": "color", "keys": [{"time": 0, "value": [1, 1, 1, 1]}, {"time": 1, "value": [0, 0, 0, 0]}]},
    {"path": "Lamp", "property": "active", "keys": [{"time": 0, "value": true}, {"time": 0.6, "value": false}]},
    {"path": "", "property": "sprite", "keys": [{"time": 0, "value": "A#one"}, {"time": 0.5, "value": "A#two"}]}
  ],
  "events": [{"time": 0.5, "method": "onHit", "argument": "mid"}, {"time": 1.0, "method": "onDone"}]
})";

// The curve has no path and so turns the animator's own object. The event at time 0 marks the
// start of each loop.
const char* kSpin = R"({"name": "Spin", "loop": true, "length": 0.4,
  "curves": [{"property": "rotation", "keys": [{"time": 0, "value": 0}, {"time": 0.4, "value": 360}]}],
  "events": [{"time": 0.0, "method": "onHit", "argument": "turn"}]})";

class AnimatorTest : public ::testing::Test {
 protected:
  // The spy class and the animation module are registered after the reset and before the
  // components are added. Clips are stored under a state name, which is what play() takes.
  void SetUp() override {
    resetEngineForTests();
    registerClass<EventSpy>("AnimEventSpy", "Component");
    ASSERT_TRUE(installAnimation());
    root = World::get().createObject("Door");
    lid = World::get().createObject("Lid", root);
    lamp = World::get().createObject("Lamp", root);
    spy = root->addComponent<EventSpy>();
    animator = root->addComponent<Animator>();
    animator->addState("Slide", clipOf(kSlide));
    animator->addState("Spin", clipOf(kSpin));
  }
  void TearDown() override { resetEngineForTests(); }
  // Each frame lasts 0.1 s, so n frames move a playing clip on by n tenths of a second: frames(3)
  // reaches 0.3 s.
  static void frames(int n) {
    for (int i = 0; i < n; ++i) FrameLoop::get().runFrame(0.1f);
  }
  SceneObject *root = nullptr, *lid = nullptr, *lamp = nullptr;
  EventSpy* spy = nullptr;
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, CurvesSetEveryPropertyAtTheirTimes) {
  animator->play("Slide");
  frames(3);  // 0.3 s
  // At 0.3 s the slide is 30% done: x is 4 * 0.3 = 1.2 and y is 2 * 0.3 = 0.6. Rotation has its
  // last key at 0.5 s, so it is 90 * 0.3 / 0.5 = 54. Scale x is 1 + 2 * 0.3 = 1.6, and alpha has
  // dropped from 1 to 0.7.
  EXPECT_NEAR(lid->transform()->localPosition().x, 1.2f, 1e-5f);
  EXPECT_NEAR(lid->transform()->localPosition().y, 0.6f, 1e-5f);
  EXPECT_NEAR(lid->transform()->localRotationZ(), 54, 1e-3f);
  EXPECT_NEAR(root->transform()->localScale().x, 1.6f, 1e-5f);
  EXPECT_NEAR(spy->color.a, 0.7f, 1e-5f);
  EXPECT_TRUE(lamp->activeSelf());
  EXPECT_EQ(spy->sprite, "A#one");
  frames(4);  // 0.7 s: stepped properties hold the key passed
  EXPECT_FALSE(lamp->activeSelf());
  EXPECT_EQ(spy->sprite, "A#two");
  // The last rotation key is at 0.5 s; after it the curve holds 90 and does not extrapolate.
  EXPECT_NEAR(lid->transform()->localRotationZ(), 90, 1e-3f);
  frames(10);  // a one-shot rests on its last frame
  EXPECT_EQ(lid->transform()->localPosition(), (Vec3{4, 2, 0}));
  // 17 frames make 1.7 s on a clip of 1 s. Without looping, the normalised time stops at 1.
  EXPECT_FLOAT_EQ(animator->currentStateInfo().normalizedTime, 1);
}

TEST_F(AnimatorTest, EventsFireOnceAtTheirTimesWithTheirArgument) {
  animator->play("Slide");
  // Two frames more than the clip needs, so an end event that fired again while the clip rests
  // would show up in the list.
  frames(12);
  // Frame 5 reaches 0.5 s, frame 10 reaches the end.
  EXPECT_EQ(spy->calls, (std::vector<std::string>{"hit:mid@5", "done@10"}));
}

TEST_F(AnimatorTest, LoopingClipRepeatsItsEventsAndCountsLoops) {
  animator->play("Spin");
  frames(10);  // 1.0 s: starts at 0, 0.4, 0.8
  // The event at time 0 fires in the first frame, then in frames 4 and 8, where the clip wraps at
  // 0.4 s and 0.8 s.
  EXPECT_EQ(spy->calls, (std::vector<std::string>{"hit:turn@1", "hit:turn@4", "hit:turn@8"}));
  AnimatorStateInfo info = animator->currentStateInfo();
  EXPECT_TRUE(info.isName("Spin"));
  EXPECT_TRUE(info.loop);
  // The whole part counts finished loops and the fraction is the place in the current one: 1.0 /
  // 0.4 = 2.5. Half a turn of 360 degrees gives the 180 below.
  EXPECT_NEAR(info.normalizedTime, 2.5f, 1e-4f);
  EXPECT_NEAR(root->transform()->localRotationZ(), 180, 1e-2f);
  EXPECT_EQ(animator->currentClipName(), "Spin");
}

TEST_F(AnimatorTest, PlayAtNormalisedTimeAndEvaluateWithZeroTimeThenDisable) {
  // The "show the last frame and stop" pattern: play at 1, evaluate with no time, disable.
  animator->play("Slide", 0, 1);
  // play() sets the time, and this call with zero time applies the pose at once, without a frame.
  // The clip has an event at exactly 1.0, which must stay silent here.
  animator->update(0);
  animator->setEnabled(false);
  EXPECT_EQ(lid->transform()->localPosition(), (Vec3{4, 2, 0}));
  EXPECT_TRUE(spy->calls.empty());  // a zero-time evaluation fires no events

  animator->play("Slide", 0, 0);
  frames(5);  // disabled: the pose stays
  EXPECT_EQ(lid->transform()->localPosition(), (Vec3{4, 2, 0}));
  // An explicit update works on a disabled animator. It shows the start pose chosen by the play()
  // above, which the five frames did not apply.
  animator->update(0);
  EXPECT_EQ(lid->transform()->localPosition(), (Vec3{0, 0, 0}));

  animator->setEnabled(true);
  frames(5);
  // Five enabled frames give 0.5 s and x = 4 * 0.5 = 2. The frames spent disabled added no time.
  EXPECT_NEAR(lid->transform()->localPosition().x, 2, 1e-5f);
  EXPECT_NEAR(animator->currentStateInfo().normalizedTime, 0.5f, 1e-5f);
}

// Both events of the clip lie at 0.1 s and are due in the same frame. After the first has switched
// to Spin, onDone of the old clip is dropped, and Spin's own event at time 0 does not fire in that
// frame either, so the list holds one entry.
TEST_F(AnimatorTest, EventThatSwitchesStateStopsTheRestAndUnknownStatesChangeNothing) {
  auto clip = clipOf(R"({"length": 1, "events": [{"time": 0.1, "method": "onSwitch", "argument": "Spin"},
                                                {"time": 0.1, "method": "onDone"}]})");
  animator->addState("Switcher", clip);
  animator->play("Switcher");
  frames(1);
  EXPECT_EQ(spy->calls, std::vector<std::string>{"switch"});
  EXPECT_EQ(animator->currentStateInfo().name, "Spin");

  LogCapture capture;
  animator->play("Nope");
  // The state exists but the layer does not. Spin is already playing, so the name check cannot
  // reveal a wrong restart, and the log message is what shows that the call was refused.
  animator->play("Spin", 2, 0);
  EXPECT_EQ(animator->currentStateInfo().name, "Spin");
  EXPECT_TRUE(capture.contains("no state \"Nope\""));
  EXPECT_TRUE(capture.contains("layer 2"));
}

TEST_F(AnimatorTest, EventWithoutReceiverIsLoggedAndDestroyedAnimatorStops) {
  auto clip = clipOf(R"({"length": 1, "events": [{"time": 0.1, "method": "Missing"}]})");
  animator->addState("Lost", clip);
  animator->play("Lost");
  // Created before the frame in which the event comes due, so that the message about the missing
  // receiver is caught.
  LogCapture capture;
  frames(1);
  EXPECT_TRUE(capture.contains("\"Missing\" has no receiver on Door"));
  animator->play("Slide");
  // The animator goes with its object while Slide is playing. The frames after it pass if nothing
  // touches the destroyed objects; root, spy and animator must not be used from here on.
  destroy(root);
  frames(3);
  SUCCEED();
}

TEST_F(AnimatorTest, StatesFromDataLoadTheirClipsAndTheDefaultStateStarts) {
  // The resource root is global, so it is saved and put back at the end. The cache is cleared at
  // both changes, so that nothing loaded under one root is served under the other.
  std::string savedRoot = Resources::root();
  Resources::setRoot(OT_TEST_DATA);
  Resources::clearCache();
  ObjectTemplate t{"Tests/Lamp", "lamp.json", parseJson(R"({"name": "Lamp",
    "components": [{"type": "Animator", "states": {"Blink": "anim/Blink"}, "defaultState": "Blink"}],
    "children": [{"name": "Light"}]})", "lamp.json").value()};
  auto lampObject = ObjectLoader::instantiate(t, nullptr);
  ASSERT_TRUE(lampObject) << lampObject.error();
  SceneObject* light = (*lampObject)->find("Light");
  // No play() call was made: the default state is already current when instantiate returns.
  EXPECT_EQ((*lampObject)->getComponent<Animator>()->currentClipName(), "Blink");
  frames(3);  // 0.3 s
  EXPECT_FALSE(light->activeSelf());
  frames(2);  // 0.5 s: the loop starts again
  EXPECT_TRUE(light->activeSelf());

  ObjectTemplate missing{"Tests/Bad", "bad.json", parseJson(R"({"name": "Bad",
    "components": [{"type": "Animator", "states": {"Open": "anim/Nothing"}}]})", "bad.json").value()};
  LogCapture capture;
  auto bad = ObjectLoader::instantiate(missing, nullptr);
  // One state with a missing clip makes the whole instantiation fail, and the error names the
  // resource.
  ASSERT_FALSE(bad);
  EXPECT_NE(bad.error().find("missing resource \"anim/Nothing\""), std::string::npos) << bad.error();
  Resources::setRoot(savedRoot);
  Resources::clearCache();
}

TEST(AnimationClipParse, BadClipsNameTheFilePlaceAndReason) {
  // The expected text is a part of the message, mostly the JSON path of the bad value and the
  // reason. The argument 4294967297 is 2^32 + 1, which would turn into 1 if it were cut to 32
  // bits, so the parser has to reject it by range.
  struct Case {
    const char* json;
    const char* expected;
  } cases[] = {
      {R"([1])", "test.json: at /: a clip is a JSON object"},
      {R"({"curves": [{"property": "wobble", "keys": []}]})", "/curves/0: unknown property \"wobble\""},
      {R"({"curves": [{"property": "scale", "keys": [{"time": 1, "value": [1, 1]}, {"time": 0, "value": [2, 2]}]}]})",
       "/curves/0/keys/1: keys must be in time order"},
      {R"({"curves": [{"property": "position", "keys": [{"time": 0, "value": [1]}]}]})",
       "/curves/0/keys/0: expected [x, y] or [x, y, z]"},
      {R"({"curves": [{"property": "position", "keys": [{"time": 0, "value": [1, 2]}, {"time": 1, "value": [1, 2, 3]}]}]})",
       "same number of values"},
      {R"({"curves": [{"property": "active", "keys": [{"time": 0, "value": 1}]}]})", "expected true or false"},
      {R"({"events": [{"time": 0.5}]})", "/events/0: expected {\"time\""},
      {R"({"events": [{"time": 0.5, "method": "m", "argument": [1]}]})", "bool, number or string"},
      {R"({"events": [{"time": 0.5, "method": "m", "argument": 4294967297}]})",
       "/events/0/argument: expected an integer from -2147483648 to 2147483647"},
      {R"({"length": -1})", "/length: expected seconds"},
  };
  for (const auto& c : cases) {
    auto clip = AnimationClip::parse(c.json, "test.json", "Clip");
    // A bad clip that parses ends the test here, since there is no error to read; a wrong message
    // is recorded and the loop goes on.
    ASSERT_FALSE(clip) << c.json;
    EXPECT_NE(clip.error().find(c.expected), std::string::npos) << "expected " << c.expected << "\n got " << clip.error();
  }
  auto ok = AnimationClip::parse(kSlide, "test.json", "Clip");
  ASSERT_TRUE(ok);
  EXPECT_EQ((*ok)->events().size(), 2u);
  // With neither "name" nor "length" in the JSON, the name comes from the third argument and the
  // length from the latest time in the clip, here the event at 2 s.
  auto named = AnimationClip::parse(R"({"events": [{"time": 2, "method": "m"}]})", "x.json", "FromFile");
  ASSERT_TRUE(named);
  EXPECT_EQ((*named)->name(), "FromFile");
  EXPECT_FLOAT_EQ((*named)->length(), 2);
}

}  // namespace
}  // namespace engine
