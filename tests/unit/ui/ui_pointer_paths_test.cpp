// The pointer paths that the engine's input module and the game's share, run over both through
// the scripted backend and the frame loop: click, drag and drop, the drag threshold, multi-click
// timing, enter and exit, touch/mouse exclusivity and the focus. Each row gives the events
// expected with the engine's module and, where its rules differ, with the game's.
#include <tuple>

#include "ui_pointer_fixture.h"

namespace {

using engine::Vec2;
using Kind = engine::InputEvent::Kind;
using ui_test::Module;
using ui_test::PointerWorld;

// Screen points of the boxes A and B, the gap between them, a point over nothing, and the
// knob (a press-only object) inside the slider (which takes the drags).
const Vec2 kA{320, 568}, kB{520, 568}, kGap{420, 568}, kNothing{20, 20}, kKnob{320, 868};
// The event system's drag threshold is 10 pixels.
const Vec2 kAPlusThreshold{330, 568}, kAJustUnder{329.9f, 568}, kKnobPlusThreshold{320, 878};

enum class Act { Down, Move, Up, Cancel, Pause, LoseFocus };
struct Step {
  Act act;
  Vec2 at{};
  int frames = 1;  // the frames that follow (0: the next step arrives in the same frame)
};

// How the device is set up and which events the steps send.
enum class Via { Finger, Mouse, MouseOnTouchDevice, FingerOnMouseDevice };

constexpr const char* kSame = nullptr;

struct PathRow {
  const char* name;
  Via via;
  std::vector<Step> steps;
  const char* engineDefault;  // the events with the engine's module
  const char* game;           // with the game's module; kSame: the same
};

const PathRow kRows[] = {
    {"TapClicks", Via::Finger, {{Act::Down, kA}, {Act::Up, kA}},
     "A:enter A:down A:initDrag A:up A:click(1) A:exit", kSame},
    {"TapOnNothingDeliversNothing", Via::Finger, {{Act::Down, kNothing}, {Act::Up, kNothing}}, "", kSame},
    {"MoveJustUnderTheThresholdIsNoDrag", Via::Finger, {{Act::Down, kA}, {Act::Move, kAJustUnder}, {Act::Up, kAJustUnder}},
     "A:enter A:down A:initDrag A:up A:click(1) A:exit", kSame},
    // The pressed object is also the drag object, so releasing on it still clicks.
    {"MoveOfExactlyTheThresholdDrags", Via::Finger,
     {{Act::Down, kA}, {Act::Move, kAPlusThreshold}, {Act::Up, kAPlusThreshold}},
     "A:enter A:down A:initDrag A:beginDrag A:drag A:up A:click(1) A:endDrag A:exit", kSame},
    // Enter and exit are processed before the drag in each frame.
    {"DragOntoAnotherObjectDropsThereWithoutClick", Via::Finger,
     {{Act::Down, kA}, {Act::Move, kGap}, {Act::Move, kB}, {Act::Up, kB}},
     "A:enter A:down A:initDrag A:exit A:beginDrag A:drag B:enter A:drag A:up B:drop A:endDrag B:exit", kSame},
    // At a low frame rate the press and the first move arrive together: the press is still
    // delivered where it happened, the move a frame later.
    {"PressAndMoveInOneFramePressWhereThePressWas", Via::Finger, {{Act::Down, kA, 0}, {Act::Move, kB, 2}, {Act::Up, kB}},
     "A:enter A:down A:initDrag A:exit B:enter A:beginDrag A:drag A:up B:drop A:endDrag B:exit", kSame},
    {"DragReleasedOverNothingEndsWithoutDrop", Via::Finger, {{Act::Down, kA}, {Act::Move, kNothing}, {Act::Up, kNothing}},
     "A:enter A:down A:initDrag A:exit A:beginDrag A:drag A:up A:endDrag", kSame},
    {"PressOnNothingThenSlidingOntoAnObjectOnlyEntersIt", Via::Finger,
     {{Act::Down, kNothing}, {Act::Move, kA}, {Act::Up, kA}}, "A:enter A:exit", kSame},
    {"CancelledTouchGetsUpButNoClick", Via::Finger, {{Act::Down, kA}, {Act::Cancel, kA}},
     "A:enter A:down A:initDrag A:up A:exit", kSame},
    // The finger had entered the knob and the slider; the game's module sends the lifted
    // finger's exit to the nearest exit handler only.
    {"LiftedFingerExits", Via::Finger, {{Act::Down, kKnob}, {Act::Up, kKnob}},
     "Knob:enter Slider:enter Knob:down Slider:initDrag Knob:up Knob:click(1) Knob:exit Slider:exit",
     "Knob:enter Slider:enter Knob:down Slider:initDrag Knob:up Knob:click(1) Knob:exit"},
    // A drag ends the press at once when the drag object is not the pressed one.
    {"DragOfAnotherObjectEndsThePressWithoutClick", Via::Finger,
     {{Act::Down, kKnob}, {Act::Move, kKnobPlusThreshold}, {Act::Up, kKnobPlusThreshold}},
     "Knob:enter Slider:enter Knob:down Slider:initDrag Slider:beginDrag Knob:up Slider:drag Slider:drop Slider:endDrag "
     "Knob:exit Slider:exit",
     "Knob:enter Slider:enter Knob:down Slider:initDrag Slider:beginDrag Knob:up Slider:drag Slider:drop Slider:endDrag "
     "Knob:exit"},
    // Without a frame free of touches in between, the game's module still holds the first
    // tap's data and counts a double tap.
    {"TapInTheFrameAfterATap", Via::Finger, {{Act::Down, kA}, {Act::Up, kA}, {Act::Down, kA}, {Act::Up, kA}},
     "A:enter A:down A:initDrag A:up A:click(1) A:exit A:enter A:down A:initDrag A:up A:click(1) A:exit",
     "A:enter A:down A:initDrag A:up A:click(1) A:exit A:enter A:down A:initDrag A:up A:click(2) A:exit"},
    {"TapAfterAFrameWithoutTouchesStartsAtOne", Via::Finger,
     {{Act::Down, kA}, {Act::Up, kA}, {Act::Pause}, {Act::Down, kA}, {Act::Up, kA}},
     "A:enter A:down A:initDrag A:up A:click(1) A:exit A:enter A:down A:initDrag A:up A:click(1) A:exit", kSame},
    {"MouseHoverEntersAndLeaves", Via::Mouse, {{Act::Move, kA}, {Act::Move, kNothing}}, "A:enter A:exit", kSame},
    // The mouse stays over what it clicked: no exit.
    {"MouseClickClicks", Via::Mouse, {{Act::Move, kA}, {Act::Down, kA}, {Act::Up, kA}},
     "A:enter A:down A:initDrag A:up A:click(1)", kSame},
    // Presses 0.28 s apart: the second click counts two.
    {"MouseClicksInsideTheMultiClickTimeCount", Via::Mouse,
     {{Act::Move, kA}, {Act::Down, kA}, {Act::Up, kA}, {Act::Pause, {}, 12}, {Act::Down, kA}, {Act::Up, kA}},
     "A:enter A:down A:initDrag A:up A:click(1) A:down A:initDrag A:up A:click(2)", kSame},
    // Presses 0.32 s apart.
    {"MouseClicksPastTheMultiClickTimeStartAfresh", Via::Mouse,
     {{Act::Move, kA}, {Act::Down, kA}, {Act::Up, kA}, {Act::Pause, {}, 14}, {Act::Down, kA}, {Act::Up, kA}},
     "A:enter A:down A:initDrag A:up A:click(1) A:down A:initDrag A:up A:click(1)", kSame},
    {"MouseClickOnAnotherObjectStartsAfresh", Via::Mouse,
     {{Act::Move, kA}, {Act::Down, kA}, {Act::Up, kA}, {Act::Move, kB}, {Act::Down, kB}, {Act::Up, kB}},
     "A:enter A:down A:initDrag A:up A:click(1) A:exit B:enter B:down B:initDrag B:up B:click(1)", kSame},
    // Unlike a finger, the mouse stays over B after the release: no exit.
    {"MouseDragOntoAnotherObjectDropsThere", Via::Mouse, {{Act::Move, kA}, {Act::Down, kA}, {Act::Move, kB}, {Act::Up, kB}},
     "A:enter A:down A:initDrag A:exit B:enter A:beginDrag A:drag A:up B:drop A:endDrag", kSame},
    {"MousePressAndMoveInOneFramePressWhereThePressWas", Via::Mouse,
     {{Act::Move, kA}, {Act::Down, kA, 0}, {Act::Move, kB, 2}, {Act::Up, kB}},
     "A:enter A:down A:initDrag A:exit B:enter A:beginDrag A:drag A:up B:drop A:endDrag", kSame},
    {"TouchDeviceIgnoresTheMouse", Via::MouseOnTouchDevice, {{Act::Move, kA}, {Act::Down, kA}, {Act::Up, kA}}, "", kSame},
    // A device without touch support reads only the mouse, which a touch drives: the finger
    // clicks as the mouse does (it lands before the move processing enters, and stays over A).
    {"MouseDeviceTakesATouchAsTheMouse", Via::FingerOnMouseDevice, {{Act::Down, kA}, {Act::Up, kA}},
     "A:down A:initDrag A:enter A:up A:click(1)", kSame},
    // The world runs as a desktop, where both modules ignore input without the focus.
    {"NothingWithoutTheFocus", Via::Finger, {{Act::LoseFocus}, {Act::Down, kA}, {Act::Up, kA}}, "", kSame},
};

void PrintTo(const PathRow& row, std::ostream* out) { *out << row.name; }

class PointerPaths : public PointerWorld, public ::testing::WithParamInterface<std::tuple<Module, PathRow>> {
 protected:
  void SetUp() override { build(std::get<0>(GetParam())); }

  void play(const Step& s, bool fingers) {
    switch (s.act) {
      case Act::Down: queue(fingers ? Kind::TouchDown : Kind::MouseDown, s.at); break;
      case Act::Move: queue(fingers ? Kind::TouchMove : Kind::MouseMove, s.at); break;
      case Act::Up: queue(fingers ? Kind::TouchUp : Kind::MouseUp, s.at); break;
      case Act::Cancel: queue(Kind::TouchCancel, s.at); break;
      case Act::LoseFocus: queue(Kind::FocusLost); break;
      case Act::Pause: break;
    }
    for (int i = 0; i < s.frames; ++i) frame();
  }
};

TEST_P(PointerPaths, DeliverTheEventsOfTheRow) {
  const auto& [which, row] = GetParam();
  recorded(box("A", kA));
  recorded(box("B", kB));
  engine::SceneObject* slider = engine::World::get().createObject("Slider");
  recorded(slider);
  engine::SceneObject* knob = box("Knob", kKnob);
  knob->transform()->setParent(slider->transform(), true);
  recorded<ui_test::PressRecorder>(knob);

  const bool touchDevice = row.via == Via::Finger || row.via == Via::MouseOnTouchDevice;
  const bool fingers = row.via == Via::Finger || row.via == Via::FingerOnMouseDevice;
  engine::Input::setDeviceCapabilities(touchDevice, true);
  for (const Step& s : row.steps) play(s, fingers);
  frame();
  const char* expected = which == Module::Game && row.game != kSame ? row.game : row.engineDefault;
  EXPECT_EQ(expected, events());
}

INSTANTIATE_TEST_SUITE_P(Table, PointerPaths,
                         ::testing::Combine(::testing::Values(Module::EngineDefault, Module::Game), ::testing::ValuesIn(kRows)),
                         [](const auto& tc) {
                           return std::string(std::get<0>(tc.param) == Module::Game ? "Game_" : "Engine_") +
                                  std::get<1>(tc.param).name;
                         });

class PointerData : public PointerWorld, public ::testing::WithParamInterface<Module> {
 protected:
  void SetUp() override { build(GetParam()); }
  bool game() const { return GetParam() == Module::Game; }
};

// Drag managers read the last raycast under a lifted finger; only the game's module keeps it.
TEST_P(PointerData, ALiftedFingersDataLastsUntilAFrameWithoutTouchesInTheGamesModule) {
  box("A", kA);
  step(Kind::TouchDown, kA);
  step(Kind::TouchUp, kA);  // the release frame: the touch is still reported, as ended
  engine::PointerEventData* data = inputModule->pointerData(0);
  ASSERT_EQ(game(), data != nullptr);
  if (game()) {
    EXPECT_EQ(data->pointerCurrentRaycast.gameObject->name(), "A");
  }
  frame();  // no touch at all
  EXPECT_EQ(inputModule->pointerData(0), nullptr);
}

// For the game's module a press on nothing continues a sequence of presses on nothing; the
// engine's starts every such press afresh. Only the held data shows it: nothing gets a click.
TEST_P(PointerData, QuickPressesOnNothingCountOnlyInTheGamesModule) {
  engine::Input::setDeviceCapabilities(false, true);
  step(Kind::MouseMove, kNothing);
  step(Kind::MouseDown, kNothing);
  step(Kind::MouseUp, kNothing);
  step(Kind::MouseDown, kNothing);
  engine::PointerEventData* data = inputModule->pointerData(engine::PointerInputModule::kMouseLeftId);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->clickCount, game() ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(Table, PointerData, ::testing::Values(Module::EngineDefault, Module::Game),
                         [](const auto& tc) { return std::string(tc.param == Module::Game ? "Game" : "Engine"); });

}  // namespace
