// The game's input module on scripted touches, mouse clicks and keys: what events objects get,
// the ban, touch/mouse exclusivity, touch data kept until a frame without touches, the focus
// rule and navigation repeat timing.
#include "ui_pointer_fixture.h"

namespace {

using engine::InputEvent;
using Kind = engine::InputEvent::Kind;
using ui_test::PointerWorld;

using Strings = std::vector<std::string>;

// Screen points (pixels, origin bottom left) of the two boxes A and B.
const engine::Vec2 kA{320, 568}, kB{520, 568};
const engine::Vec2 kBetween{420, 568};

struct Step {
  Kind kind;
  engine::Vec2 at;
};

struct PathCase {
  const char* name;
  std::vector<Step> steps;
  Strings expected;
};

class TouchPaths : public PointerWorld, public ::testing::WithParamInterface<PathCase> {};

TEST_P(TouchPaths, DeliverTheEventsOfAPointerModule) {
  recorded(box("A", kA));
  recorded(box("B", kB));
  for (const Step& s : GetParam().steps) step(s.kind, s.at);
  frame();
  EXPECT_EQ(GetParam().expected, log);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TouchPaths,
    ::testing::Values(
        PathCase{"TapClicks",
                 {{Kind::TouchDown, kA}, {Kind::TouchUp, kA}},
                 {"A:enter", "A:down", "A:up", "A:click", "A:exit"}},
        PathCase{"TapOnNothingDeliversNothing", {{Kind::TouchDown, {20, 20}}, {Kind::TouchUp, {20, 20}}}, {}},
        PathCase{"PressMovedOntoAnotherObjectDropsThere",
                 {{Kind::TouchDown, kA}, {Kind::TouchMove, kBetween}, {Kind::TouchMove, kB}, {Kind::TouchUp, kB}},
                 // Enter and exit are processed before the drag in each frame.
                 {"A:enter", "A:down", "A:exit", "A:beginDrag", "B:enter", "A:up", "B:drop", "A:endDrag", "B:exit"}},
        PathCase{"SmallMoveStillClicks",
                 {{Kind::TouchDown, kA}, {Kind::TouchMove, {324, 570}}, {Kind::TouchUp, {324, 570}}},
                 {"A:enter", "A:down", "A:up", "A:click", "A:exit"}}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(PointerWorld, BanFreezesEveryPointerEventUntilCleared) {
  recorded(box("A", kA));
  module->Ban(true);
  tap(kA);
  EXPECT_TRUE(log.empty());

  module->Ban(false);
  tap(kA);
  EXPECT_EQ((Strings{"A:enter", "A:down", "A:up", "A:click", "A:exit"}), log);
}

TEST_F(PointerWorld, ATouchReleasedDuringTheBanGetsNoUpClickOrEndDrag) {
  recorded(box("A", kA));
  recorded(box("B", kB));
  step(Kind::TouchDown, kA);
  step(Kind::TouchMove, kB);
  module->Ban(true);
  step(Kind::TouchUp, kB);
  frame();
  EXPECT_EQ((Strings{"A:enter", "A:down", "A:exit", "B:enter", "A:beginDrag"}), log);
  // The held data was left as it was: still dragging A.
  ASSERT_NE(module->GetCurPointerData(0), nullptr);
  EXPECT_TRUE(module->GetCurPointerData(0)->dragging);
}

TEST_F(PointerWorld, LiftedFingerKeepsItsDataUntilAFrameWithoutTouches) {
  box("A", kA);
  step(Kind::TouchDown, kA);
  step(Kind::TouchUp, kA);  // the release frame: the touch is still reported, as ended
  engine::PointerEventData* data = module->GetCurPointerData(0);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->pointerCurrentRaycast.gameObject->name(), "A");
  frame();  // no touch at all
  EXPECT_EQ(module->GetCurPointerData(0), nullptr);
}

TEST_F(PointerWorld, EveryNewTapStartsAtClickCountOne) {
  auto* a = recorded(box("A", kA));
  step(Kind::TouchDown, kA);
  step(Kind::TouchUp, kA);
  step(Kind::TouchDown, kA);  // the next frame: no frame without touches between the taps...
  step(Kind::TouchUp, kA);
  frame();
  step(Kind::TouchDown, kA);  // ...and after one, whose discard forgets the earlier press
  step(Kind::TouchUp, kA);
  ASSERT_EQ(a->clickCounts.size(), 3u);
  EXPECT_EQ(a->clickCounts.back(), 1);
}

TEST_F(PointerWorld, MouseKeepsItsDataSoQuickClicksCount) {
  engine::Input::setDeviceCapabilities(false, true);
  auto* a = recorded(box("A", kA));
  step(Kind::MouseMove, kA);
  for (int i = 0; i < 2; ++i) {
    step(Kind::MouseDown, kA);
    step(Kind::MouseUp, kA);
  }
  EXPECT_EQ((std::vector<int>{1, 2}), a->clickCounts);
  EXPECT_EQ(module->GetCurrentFocusedObject(), a->sceneObject());
}

TEST_F(PointerWorld, MouseDraggedOntoAnotherObjectDropsThereAndEntersIt) {
  engine::Input::setDeviceCapabilities(false, true);
  recorded(box("A", kA));
  recorded(box("B", kB));
  step(Kind::MouseMove, kA);
  step(Kind::MouseDown, kA);
  step(Kind::MouseMove, kB);
  step(Kind::MouseUp, kB);
  // Unlike a finger, the mouse stays over B after the release: no exit.
  EXPECT_EQ((Strings{"A:enter", "A:down", "A:exit", "B:enter", "A:beginDrag", "A:up", "B:drop", "A:endDrag"}), log);
}

TEST_F(PointerWorld, ATouchDeviceIgnoresTheMouse) {
  recorded(box("A", kA));
  step(Kind::MouseMove, kA);
  step(Kind::MouseDown, kA);
  step(Kind::MouseUp, kA);
  EXPECT_TRUE(log.empty());
}

struct FocusCase {
  const char* name;
  bool desktop;
  bool delivered;
};

class FocusRule : public PointerWorld, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(FocusRule, WithoutFocusOnlyTheDesktopIgnoresInput) {
  OTInputModule::SetDesktopFamily(GetParam().desktop);
  recorded(box("A", kA));
  step(Kind::FocusLost);
  tap(kA);
  EXPECT_EQ(GetParam().delivered, !log.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, FocusRule,
                         ::testing::Values(FocusCase{"Desktop", true, false}, FocusCase{"Phone", false, true}),
                         [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(PointerWorld, HeldDirectionRepeatsAfterTheDelayThenAtTheRate) {
  engine::SceneObject* target = engine::World::get().createObject("Selected");
  auto* r = target->addComponent<ui_test::PointerRecorder>();
  eventSystem->setSelectedGameObject(target);
  const double start = engine::Time::unscaledTime() + kDt;
  queue(Kind::KeyDown, {}, 0, engine::KeyCode::RightArrow);
  for (int i = 0; i < 50; ++i) frame();  // one second held

  ASSERT_GE(r->moveTimes.size(), 4u);
  EXPECT_NEAR(r->moveTimes[0], start, 1e-6);
  // A move goes in the first frame after the wait has passed.
  auto expectWait = [&](std::size_t i, double wait) {
    const double gap = r->moveTimes[i] - r->moveTimes[i - 1];
    EXPECT_GT(gap, wait - 1e-6) << "move " << i;
    EXPECT_LT(gap, wait + kDt + 1e-6) << "move " << i;
  };
  expectWait(1, 0.5);
  for (std::size_t i = 2; i < r->moveTimes.size(); ++i) expectWait(i, 0.1);

  // A new press sends at once, whatever the timing.
  r->moveTimes.clear();
  queue(Kind::KeyUp, {}, 0, engine::KeyCode::RightArrow);
  frame();
  queue(Kind::KeyDown, {}, 0, engine::KeyCode::RightArrow);
  frame();
  EXPECT_EQ(r->moveTimes.size(), 1u);
}

}  // namespace
