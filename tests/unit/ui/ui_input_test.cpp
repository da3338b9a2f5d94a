// The game's input module on its own rules: the ban, the focus rule on a phone, the object under
// the mouse, and navigation repeat timing. The pointer paths it shares with the engine's module
// are tabled in ui_pointer_paths_test.cpp.
#include "ui_pointer_fixture.h"

namespace {

using Kind = engine::InputEvent::Kind;
using ui_test::PointerWorld;

// Screen points (pixels, origin bottom left) of the two boxes A and B.
const engine::Vec2 kA{320, 568}, kB{520, 568};

TEST_F(PointerWorld, BanFreezesEveryPointerEventUntilCleared) {
  recorded(box("A", kA));
  module->Ban(true);
  tap(kA);
  EXPECT_EQ("", events());

  module->Ban(false);
  tap(kA);
  EXPECT_EQ("A:enter A:down A:initDrag A:up A:click(1) A:exit", events());
}

TEST_F(PointerWorld, ATouchReleasedDuringTheBanGetsNoUpClickOrEndDrag) {
  recorded(box("A", kA));
  recorded(box("B", kB));
  step(Kind::TouchDown, kA);
  step(Kind::TouchMove, kB);
  module->Ban(true);
  step(Kind::TouchUp, kB);
  frame();
  EXPECT_EQ("A:enter A:down A:initDrag A:exit B:enter A:beginDrag A:drag", events());
  // The held data was left as it was: still dragging A.
  ASSERT_NE(module->GetCurPointerData(0), nullptr);
  EXPECT_TRUE(module->GetCurPointerData(0)->dragging);
}

TEST_F(PointerWorld, MouseProcessingRemembersTheObjectUnderTheLeftButton) {
  engine::Input::setDeviceCapabilities(false, true);
  engine::SceneObject* a = box("A", kA);
  step(Kind::MouseMove, kA);
  EXPECT_EQ(module->GetCurrentFocusedObject(), a);
  step(Kind::MouseMove, {20, 20});
  EXPECT_EQ(module->GetCurrentFocusedObject(), nullptr);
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
