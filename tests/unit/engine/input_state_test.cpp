// The input state: touch phases across frames, presses that begin and end in one frame, the
// first finger as the primary pointer, the multi-touch switch, mouse buttons, keys, axes and
// buttons, presses in the letterbox bars, the screen's shape in its target, and the
// application's focus and pause as behaviours hear of them.
#include <gtest/gtest.h>

#include <functional>

#include "engine/input/input.h"
#include "engine/object/world.h"
#include "engine/platform/screen.h"
#include "engine/testing/engine_reset.h"
#include "spy.h"

using namespace engine;

namespace {

using K = InputEvent::Kind;

// Input is static state, so it is reset on both sides of each test. The tests play the platform:
// they queue events, then call beginFrame, which applies them without a backend or frame loop.
class InputTest : public ::testing::Test {
 protected:
  void SetUp() override { resetEngineForTests(); }
  void TearDown() override { resetEngineForTests(); }
  static void touch(K kind, int id, Vec2 p) { Input::queueEvent({kind, id, p, {}, KeyCode::None}); }
  static void key(K kind, KeyCode k) { Input::queueEvent({kind, 0, {}, {}, k}); }
  // "id:phase@x,y" of every touch this frame.
  static std::string touches() {
    // Indexed by the numeric value of the touch phase, so the order here must match the enum's.
    static const char* names[] = {"began", "moved", "stationary", "ended", "cancelled"};
    std::string s;
    for (const Touch& t : Input::touches())
      s += std::to_string(t.fingerId) + ":" + names[static_cast<int>(t.phase)] + "@" +
           std::to_string(static_cast<int>(t.position.x)) + "," + std::to_string(static_cast<int>(t.position.y)) + " ";
    return s;
  }
};

TEST_F(InputTest, TouchPhasesFollowTheFingerAcrossFrames) {
  // The rows form one sequence with no reset between them, so each builds on the fingers left down
  // before it. Two moves in one frame show only the last point, 20,14; a finger without events
  // turns stationary; ended and cancelled touches are listed for one frame and gone in the next.
  struct Frame {
    std::function<void()> events;
    std::string touches;
  } frames[] = {
      {[] { touch(K::TouchDown, 0, {10, 10}); }, "0:began@10,10 "},
      {[] {}, "0:stationary@10,10 "},
      {[] { touch(K::TouchMove, 0, {15, 12}); touch(K::TouchMove, 0, {20, 14}); }, "0:moved@20,14 "},
      {[] { touch(K::TouchDown, 1, {50, 50}); }, "0:stationary@20,14 1:began@50,50 "},
      {[] { touch(K::TouchUp, 0, {21, 14}); touch(K::TouchCancel, 1, {50, 50}); }, "0:ended@21,14 1:cancelled@50,50 "},
      {[] {}, ""},
  };
  for (std::size_t i = 0; i < std::size(frames); ++i) {
    frames[i].events();
    Input::beginFrame(1.0f / 60);
    EXPECT_EQ(touches(), frames[i].touches) << "frame " << i;
  }
}

TEST_F(InputTest, MovedTouchReportsItsDelta) {
  touch(K::TouchDown, 0, {10, 10});
  Input::beginFrame(0.1f);
  touch(K::TouchMove, 0, {15, 12});
  touch(K::TouchMove, 0, {20, 14});
  Input::beginFrame(0.1f);
  ASSERT_EQ(Input::touchCount(), 1);
  // Both moves of the frame count together: from 10,10 through 15,12 to 20,14 gives 10,4. The
  // parentheses keep the macro from splitting Vec2{10, 4} at its comma.
  EXPECT_EQ(Input::getTouch(0).deltaPosition, (Vec2{10, 4}));
  Input::beginFrame(0.1f);
  EXPECT_EQ(Input::getTouch(0).deltaPosition, (Vec2{0, 0}));
}

TEST_F(InputTest, APressAndReleaseInOneFrameAreSeenInTwoFrames) {
  // A quick tap (both events arrive before one frame) still shows the press for a frame, and
  // what came after the release waits behind it. The finger drives the left button.
  touch(K::TouchDown, 0, {1, 1});
  touch(K::TouchUp, 0, {1, 1});
  touch(K::TouchDown, 0, {7, 7});
  Input::queueEvent({K::MouseDown, 1, {3, 3}, {}, KeyCode::None});
  Input::queueEvent({K::MouseUp, 1, {3, 3}, {}, KeyCode::None});
  key(K::KeyDown, KeyCode::Escape);
  key(K::KeyUp, KeyCode::Escape);
  std::vector<std::string> seen;
  // Five frames empty the queue in order: press; release; second press together with the right
  // button's; right release with Escape down; Escape up. An event held back also holds everything
  // queued behind it, which is why Escape goes down only in frame 4.
  for (int i = 0; i < 5; ++i) {
    Input::beginFrame(1.0f / 60);
    seen.push_back(touches() + (Input::getMouseButtonDown(0) ? "left-down " : "") +
                   (Input::getMouseButtonUp(0) ? "left-up " : "") + (Input::getMouseButtonDown(1) ? "right-down " : "") +
                   (Input::getMouseButtonUp(1) ? "right-up " : "") + (Input::backKeyDown() ? "back-down " : "") +
                   (Input::getKeyUp(KeyCode::Escape) ? "back-up " : ""));
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"0:began@1,1 left-down ", "0:ended@1,1 left-up ",
                                            "0:began@7,7 left-down right-down ", "0:stationary@7,7 right-up back-down ",
                                            "0:stationary@7,7 back-up "}));
}

// As on a phone: the first finger down is the primary pointer until it lifts; a second finger
// neither presses nor moves it.
TEST_F(InputTest, TheFirstFingerDownDrivesTheLeftButtonAndThePointer) {
  // The ids 3, 4 and 5 show that the primary finger need not be finger 0. When 3 lifts at 25,10,
  // finger 4 is still down but does not take over: the button is free and the pointer stays.
  // Finger 5 lands as 4 lifts and becomes primary. A cancel releases the button like a lift, here
  // at 6,6.
  struct Frame {
    std::function<void()> events;
    std::string left;  // "down", "held", "up" or "free"
    Vec2 pointer;
  } frames[] = {
      {[] { touch(K::TouchDown, 3, {10, 10}); }, "down", {10, 10}},
      {[] { touch(K::TouchMove, 3, {20, 10}); touch(K::TouchDown, 4, {50, 50}); }, "held", {20, 10}},
      {[] { touch(K::TouchMove, 4, {60, 60}); }, "held", {20, 10}},
      {[] { touch(K::TouchUp, 3, {25, 10}); }, "up", {25, 10}},
      {[] { touch(K::TouchMove, 4, {70, 70}); }, "free", {25, 10}},
      {[] { touch(K::TouchUp, 4, {70, 70}); touch(K::TouchDown, 5, {5, 5}); }, "down", {5, 5}},
      {[] { touch(K::TouchCancel, 5, {6, 6}); }, "up", {6, 6}},
  };
  for (std::size_t i = 0; i < std::size(frames); ++i) {
    frames[i].events();
    Input::beginFrame(1.0f / 60);
    std::string left = Input::getMouseButtonDown(0) ? "down"
                       : Input::getMouseButtonUp(0) ? "up"
                       : Input::getMouseButton(0)   ? "held"
                                                    : "free";
    EXPECT_EQ(left, frames[i].left) << "frame " << i;
    EXPECT_EQ(Input::mousePosition(), frames[i].pointer) << "frame " << i;
  }
}

TEST_F(InputTest, ResetForgetsThePointerToo) {
  touch(K::TouchDown, 0, {10, 10});
  Input::beginFrame(1.0f / 60);
  // The finger is still down and no release is queued, so only the reset can clear the touch, the
  // button and the pointer position. If finger 0 were still remembered as primary, finger 1 below
  // would not press the button.
  Input::reset();
  Input::beginFrame(1.0f / 60);
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::getMouseButton(0));
  EXPECT_EQ(Input::mousePosition(), (Vec2{0, 0}));
  touch(K::TouchDown, 1, {5, 5});
  Input::beginFrame(1.0f / 60);
  EXPECT_TRUE(Input::getMouseButtonDown(0)) << "a new first finger drives the button again";
}

TEST_F(InputTest, WithMultiTouchOffOnlyTheFirstTouchIsReported) {
  Input::setMultiTouchEnabled(false);
  touch(K::TouchDown, 4, {1, 1});
  touch(K::TouchDown, 5, {2, 2});
  // A frame of zero length still applies the queued events. Finger 4 is kept because it landed
  // first.
  Input::beginFrame(0);
  EXPECT_EQ(touches(), "4:began@1,1 ");
}

TEST_F(InputTest, AxesAndButtonsReadTheirKeys) {
  struct Case {
    std::vector<KeyCode> held;
    float horizontal, vertical;
    bool submit, cancel;
  } cases[] = {
      {{}, 0, 0, false, false},
      {{KeyCode::LeftArrow}, -1, 0, false, false},
      {{KeyCode::D, KeyCode::UpArrow}, 1, 1, false, false},
      {{KeyCode::LeftArrow, KeyCode::RightArrow}, 0, 0, false, false},
      {{KeyCode::S, KeyCode::Return}, 0, -1, true, false},
      {{KeyCode::Space, KeyCode::Escape}, 0, 0, true, true},
  };
  for (auto& c : cases) {
    // No key is released in this table, so the reset is what stops a row's keys from counting in
    // the next.
    Input::reset();
    for (KeyCode k : c.held) key(K::KeyDown, k);
    Input::beginFrame(0);
    EXPECT_EQ(Input::getAxisRaw("Horizontal"), c.horizontal);
    EXPECT_EQ(Input::getAxisRaw("Vertical"), c.vertical);
    EXPECT_EQ(Input::getButtonDown("Submit"), c.submit);
    EXPECT_EQ(Input::getButtonDown("Cancel"), c.cancel);
  }
  EXPECT_EQ(Input::getAxisRaw("Mouse X"), 0) << "unknown axes read 0";
}

TEST_F(InputTest, PressesInTheBarsBesideTheScreenAreDropped) {
  // On a 640 x 1136 screen the right edge itself still counts as inside: x = 640 is accepted,
  // while x = -1, x = 700 and y = -5 are not.
  struct Case {
    const char* name;
    Vec2 at;
    bool seen;
  } cases[] = {
      {"inside", {320, 568}, true},
      {"on the right edge", {640, 1136}, true},
      {"in the left bar", {-1, 568}, false},
      {"in the right bar", {700, 568}, false},
      {"below the screen", {320, -5}, false},
  };
  Screen::setSize(640, 1136);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Input::reset();
    touch(K::TouchDown, 0, c.at);
    // Button 1 is used because the finger already drives button 0, so the two presses are checked
    // independently.
    Input::queueEvent({K::MouseDown, 1, c.at, {}, KeyCode::None});
    Input::beginFrame(0);
    EXPECT_EQ(Input::touchCount(), c.seen ? 1 : 0);
    EXPECT_EQ(Input::getMouseButtonDown(1), c.seen);
    // The finger now moves and lifts well inside the screen. A press dropped in the bars must stay
    // dropped, so these events may not bring its touch back.
    touch(K::TouchMove, 0, {320, 568});
    touch(K::TouchUp, 0, {320, 568});
    Input::queueEvent({K::MouseUp, 1, {320, 568}, {}, KeyCode::None});
    Input::beginFrame(0);
    EXPECT_EQ(Input::getMouseButtonUp(1), c.seen) << "a press never seen is not released either";
    EXPECT_EQ(touches(), c.seen ? "0:ended@320,568 " : "");
  }
}

TEST_F(InputTest, FocusAndPauseChangesReachBehavioursAndListenersInOrder) {
  // Being minimised implies losing the focus, so Pause alone gives blur before pause, and a focus
  // already lost is not reported twice.
  struct Case {
    const char* name;
    std::vector<K> events;
    std::vector<std::string> heard;
    bool focused, paused;
  } cases[] = {
      {"focus lost and regained", {K::FocusLost, K::FocusGained}, {"blur", "focus"}, true, false},
      {"minimised: the focus goes first", {K::Pause}, {"blur", "pause", "[paused]"}, false, true},
      {"minimised and restored: the focus comes back first", {K::Pause, K::Resume},
       {"blur", "pause", "[paused]", "focus", "resume", "[resumed]"}, true, false},
      {"focus lost, then minimised", {K::FocusLost, K::Pause}, {"blur", "pause", "[paused]"}, false, true},
      {"the focus back while minimised", {K::Pause, K::FocusGained, K::Resume},
       {"blur", "pause", "[paused]", "focus", "resume", "[resumed]"}, true, false},
      {"repeats change nothing", {K::Pause, K::Pause, K::FocusLost, K::Resume, K::Resume},
       {"blur", "pause", "[paused]", "focus", "resume", "[resumed]"}, true, false},
      {"restored without being minimised", {K::Resume}, {}, true, false},
  };
  World::get().reset();
  World::get().createObject("App")->addComponent<enginetest::ApplicationSpy>();
  std::vector<std::string>& heard = enginetest::journal();
  // The spy's words and this listener's bracketed ones go into the same journal, so one list shows
  // that behaviours hear a change before listeners do.
  int listener = Input::addPauseListener([&heard](bool paused) { heard.push_back(paused ? "[paused]" : "[resumed]"); });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Input::reset();
    // Cleared after the reset, so that nothing written during it counts towards this row.
    heard.clear();
    for (K kind : c.events) Input::queueEvent({kind, 0, {}, {}, KeyCode::None});
    EXPECT_TRUE(heard.empty()) << "nothing is told before the frame applies the events";
    Input::beginFrame(0);
    EXPECT_EQ(heard, c.heard);
    EXPECT_EQ(Input::applicationFocused(), c.focused);
    EXPECT_EQ(Input::applicationPaused(), c.paused);
  }
  Input::removePauseListener(listener);
  World::get().reset();
}

TEST(ScreenShape, TheScreenIsTheLargestPhoneShapeCentredInItsTarget) {
  // Shapes from 3 : 4 to 9 : 21 fill the target. 1280 x 720 is too wide, so the width becomes 720
  // * 3 / 4 = 540, with (1280 - 540) / 2 = 370 on the left. 900 x 2800 is too narrow, so the
  // height becomes 900 * 21 / 9 = 2100, with (2800 - 2100) / 2 = 350 below.
  struct Case {
    int width, height;
    Rect screen;
  } cases[] = {
      {640, 1136, {0, 0, 640, 1136}},
      {1080, 2340, {0, 0, 1080, 2340}},
      {1536, 2048, {0, 0, 1536, 2048}},
      {1280, 720, {370, 0, 540, 720}},    // landscape: upright 3 : 4 with bars at the sides
      {600, 600, {75, 0, 450, 600}},      // square: the same
      {900, 2800, {0, 350, 900, 2100}},   // narrower than 9 : 21: bars above and below
  };
  for (const Case& c : cases) {
    Rect got = Screen::letterbox(c.width, c.height, Screen::shapeFor(c.width, c.height));
    EXPECT_EQ(got, c.screen) << c.width << "x" << c.height;
  }
}

TEST_F(InputTest, WindowPointsBecomeScreenPixelsInsideTheLetterbox) {
  Screen::setSize(320, 568);
  // The screen sits 40 window units from the left, each pixel half a window unit (HiDPI).
  Screen::setWindowPlacement({40, 0, 160, 284}, 0.5f);
  // Window y runs down and screen y up, so y is measured from the bottom of the placement, at 284.
  // The point 200,0 gives (200 - 40) / 0.5 = 320 and (284 - 0) / 0.5 = 568.
  EXPECT_EQ(Screen::fromWindow({40, 284}), (Vec2{0, 0})) << "bottom-left corner of the screen";
  EXPECT_EQ(Screen::fromWindow({200, 0}), (Vec2{320, 568})) << "top-right corner of the screen";
}

}  // namespace
