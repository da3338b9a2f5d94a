// The small widgets: press-to-grow button, sprite toggle, grey image, mirroring, underline,
// safe area.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/schedule.h"
#include "engine/canvas/event_trigger.h"
#include "engine/canvas/image.h"
#include "engine/canvas/safe_area.h"
#include "engine/canvas/text.h"
#include "engine/runtime/frame_loop.h"
#include "ui/ot_button_scale.h"
#include "ui/ot_button_toggle.h"
#include "ui/ot_image_gray.h"
#include "ui/ot_layout_safe_area.h"
#include "ui/ot_ui_adaptation.h"
#include "ui/ot_ui_flippable.h"
#include "ui/ot_ui_material.h"
#include "ui/text_ruled_lines.h"
#include "ui_canvas_fixture.h"
#include "ui/text_under_line.h"

using engine::InputButton;
using engine::Vec2;
using engine::Vec3;

namespace {

// The counters are shared by all buttons that button() makes in one test, so a test that makes
// several has to clear them itself or count the sum.
class Widgets : public uitest::CanvasTest {
 protected:
  // The Image goes on before the button, which hands it out through image() and shows its state by
  // greying it.
  OTButtonScale* button(const std::string& name = "Button") {
    engine::SceneObject* o = uiObject(name, {100, 40});
    o->addComponent<engine::Image>();
    auto* b = o->addComponent<OTButtonScale>();
    b->onClick.addListener([this] { ++clicks; });
    b->onLongPress.addListener([this] { ++longPresses; });
    return b;
  }
  // An image without a material counts as not grey.
  static bool grey(engine::Image* image) { return image->material() && image->material()->grey(); }

  int clicks = 0, longPresses = 0;
};

// The handlers are called directly in the order down, up, click, for refused presses too. The
// button itself must therefore turn away the wrong mouse button and the switched-off state; no
// input module filters for it.
TEST_F(Widgets, ButtonScaleGrowsWhilePressedAndFiresOnClickWithThePrimaryButtonOnly) {
  struct Case {
    const char* name;
    InputButton button;
    bool interactable;
    float pressedScale;
    int clicks;
  };
  const Case cases[] = {
      {"primary button", InputButton::Left, true, 1.1f, 1},
      {"secondary button", InputButton::Right, true, 1, 0},
      {"middle button", InputButton::Middle, true, 1, 0},
      {"not interactable", InputButton::Left, false, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every row gets a new button, destroyed at the end of the row, so that no scale or grey state
    // carries over to the next.
    OTButtonScale* b = button();
    b->interactable(c.interactable);
    clicks = 0;
    auto data = pointer({0, 0}, c.button);
    b->onPointerDown(data);
    EXPECT_FLOAT_EQ(b->transform()->localScale().x, c.pressedScale);
    // The growth leaves the depth axis alone: a pressed button has x at 1.1 and z still at 1.
    EXPECT_FLOAT_EQ(b->transform()->localScale().z, 1);
    b->onPointerUp(data);
    // The scale returns to exactly 1, not just close to it, so repeated presses cannot make the
    // button creep in size.
    EXPECT_EQ(b->transform()->localScale(), (Vec3{1, 1, 1}));
    b->onPointerClick(data);
    EXPECT_EQ(clicks, c.clicks);
    // Grey follows the interactable flag alone; a press with the secondary or middle button
    // changes nothing in the colour.
    EXPECT_EQ(grey(b->image()), !c.interactable);
    engine::destroyImmediate(b->sceneObject());
  }
}

// The grey flag lives on the material, so two buttons sharing one would turn grey together. Each
// must have its own instance from the start, while still interactable and drawing with the default
// shader.
TEST_F(Widgets, EachButtonGreysOnlyItsOwnImage) {
  OTButtonScale* a = button("A");
  OTButtonScale* b = button("B");
  ASSERT_NE(a->image()->material(), nullptr);
  EXPECT_EQ(a->image()->material()->shader(), otui::kDefaultShader);
  EXPECT_NE(a->image()->material(), b->image()->material());
  a->interactable(false);
  EXPECT_TRUE(grey(a->image()));
  EXPECT_FALSE(grey(b->image()));
  a->interactable(true);
  EXPECT_FALSE(grey(a->image()));
}

TEST_F(Widgets, AHeldLongPressButtonRaisesOnLongPressEveryFrameUntilReleased) {
  engine::SceneObject* o = uiObject("Hold", {100, 40});
  // The object stays inactive while the flag is set, so that the button is already a long-press
  // one when it is enabled and joins the scheduler.
  o->setActive(false);
  auto* b = o->addComponent<OTButtonScale>();
  b->isLongPress(true);
  b->onLongPress.addListener([this] { ++longPresses; });
  o->setActive(true);
  auto data = pointer({0, 0});
  // No frames run here; each call of Update stands for one. The button is registered by now, so
  // this one shows that being registered is not enough without a press.
  OTSchedule::SP().Update(0.016f);
  EXPECT_EQ(longPresses, 0) << "nothing while not held";
  b->onPointerDown(data);
  // Three updates while held raise the event three times. The press itself adds none, and neither
  // does the update after the release.
  for (int i = 0; i < 3; ++i) OTSchedule::SP().Update(0.016f);
  b->onPointerUp(data);
  OTSchedule::SP().Update(0.016f);
  EXPECT_EQ(longPresses, 3);

  b->onPointerDown(data);
  // The press is still held here and no pointer up follows, so disabling has to clear it. No
  // update ran since the press, which is why the count stays at 3.
  o->setActive(false);  // disabling ends the press and the registration
  OTSchedule::SP().Update(0.016f);
  // Looks for the very handler and target the button registers. The unchanged count alone could
  // also come from an entry that is still there but idle.
  EXPECT_EQ(OTSchedule::SP().Find(OTLoopHandler::Bind<&OTButtonScale::onLoop>(b), b), nullptr);
  EXPECT_FALSE(b->isDown());
  EXPECT_EQ(longPresses, 3);
}

// Leaving the scheduler must not depend on the flag as it stands at destruction. With the flag
// already off, a button that checked it then would leave an entry pointing at a destroyed object.
TEST_F(Widgets, ALongPressButtonThatDropsTheFlagWhileEnabledStillLeavesTheScheduler) {
  engine::SceneObject* o = uiObject("Hold", {100, 40});
  o->setActive(false);
  auto* b = o->addComponent<OTButtonScale>();
  b->isLongPress(true);
  o->setActive(true);
  b->isLongPress(false);
  engine::destroyImmediate(o);
  OTSchedule::SP().Update(0.016f);  // would call into the destroyed button if it stayed
  // The button is gone by now, so its pointer may serve just as a key to look up entries.
  EXPECT_TRUE(OTSchedule::SP().Entries(b).empty());
}

TEST_F(Widgets, ToggleClicksFlipTheStateAndSettingItFromCodeRaisesOnlyTheValueChange) {
  engine::SceneObject* o = uiObject("Sound", {60, 60});
  auto* image = o->addComponent<engine::Image>();
  auto* t = o->addComponent<OTButtonToggle>();
  std::vector<std::string> events;
  // The listeners receive the disabled state, so true is written as "off" and false as "on".
  t->onClick.addListener([&](bool v) { events.push_back(std::string("click ") + (v ? "off" : "on")); });
  t->onValueChange.addListener([&](bool v) { events.push_back(std::string("value ") + (v ? "off" : "on")); });
  auto off = engine::Sprite::create(nullptr, {0, 0, 8, 8});
  t->disableSprite(off);

  auto click = pointer({0, 0});
  t->onPointerClick(click);
  // A click changes the value first and reports the click afterwards, so a click listener already
  // sees the new state.
  EXPECT_EQ(events, (std::vector<std::string>{"value off", "click off"}));
  EXPECT_TRUE(t->isDisable());
  EXPECT_EQ(image->overrideSprite(), off);
  t->isDisable(true);
  EXPECT_EQ(events.size(), 2u) << "setting the current state raises nothing";
  // A change from code adds a single entry, the value change. The count goes from 2 to 3 with no
  // click among them.
  t->isDisable(false);
  EXPECT_EQ(events.back(), "value on");
  EXPECT_EQ(events.size(), 3u);
  // Switching on removes the override instead of setting another sprite, so the image shows its
  // own again.
  EXPECT_EQ(image->overrideSprite(), nullptr);

  auto right = pointer({0, 0}, InputButton::Right);
  // Two refusals are tried in turn: the secondary button while the toggle is interactable, then
  // the primary one while it is not. The count stays at 3 after both.
  t->onPointerClick(right);
  t->Interactable(false);
  t->onPointerClick(click);
  EXPECT_EQ(events.size(), 3u);
}

// The checks read the material used for rendering, where the effect has to arrive. B carries the
// same component but is not switched, so a grey state shared between the two would show on it.
TEST_F(Widgets, ImageGrayGreysItsOwnImageThroughTheMaterialItDrawsWith) {
  engine::SceneObject* a = uiObject("A", {10, 10});
  auto* imageA = a->addComponent<engine::Image>();
  auto* gray = a->addComponent<OTImageGray>();
  engine::SceneObject* b = uiObject("B", {10, 10});
  auto* imageB = b->addComponent<engine::Image>();
  b->addComponent<OTImageGray>();

  EXPECT_FALSE(imageA->materialForRendering()->grey());
  gray->IsGray(true);
  EXPECT_TRUE(imageA->materialForRendering()->grey());
  EXPECT_FALSE(imageB->materialForRendering()->grey());
  gray->IsGray(false);
  EXPECT_FALSE(imageA->materialForRendering()->grey());
}

TEST_F(Widgets, FlippingMirrorsAboutTheRectCentreAndNeverAccumulates) {
  engine::SceneObject* o = uiObject("Arrow", {100, 50});
  o->rect()->setPivot({0, 0});  // the centre is (50, 25) in local space
  auto* image = o->addComponent<engine::Image>();
  auto* flip = o->addComponent<OTUIFlippable>();
  // Reads the mesh anew on each call, so every comparison sees the vertices as they are after the
  // latest change.
  auto positions = [&] {
    std::vector<Vec2> out;
    for (const auto& v : image->mesh().vertices) out.push_back(v.position);
    return out;
  };
  // Taken with the component already on the object but before a flag is set. The last case, with
  // both flags off, has to come back to these positions.
  const std::vector<Vec2> plain = positions();
  ASSERT_FALSE(plain.empty());
  struct Case {
    bool horizontal, vertical;
  };
  // Each case starts from the state the previous one left. If flips were applied to already
  // flipped vertices, the later cases would be off.
  for (Case c : {Case{true, false}, Case{false, true}, Case{true, true}, Case{false, false}}) {
    flip->horizontal(c.horizontal);
    flip->vertical(c.vertical);
    auto flipped = positions();
    ASSERT_EQ(flipped.size(), plain.size());
    for (std::size_t i = 0; i < plain.size(); ++i) {
      // Mirroring about the centre at 50 maps x to 100 - x, so the left edge at 0 goes to 100.
      // Mirroring about the pivot would give -x and push the arrow out of its rectangle.
      EXPECT_FLOAT_EQ(flipped[i].x, c.horizontal ? 100 - plain[i].x : plain[i].x);
      EXPECT_FLOAT_EQ(flipped[i].y, c.vertical ? 50 - plain[i].y : plain[i].y);
    }
  }
}

// The count is the text width divided by the width of one underscore, rounded, and at least 1.
// With underscores 7 wide, a text of 23.8 gives 3.4 and so 3, one of 24.5 gives 3.5 and so 4, and
// 2.1 would round to 0 but gives 1.
TEST_F(Widgets, AnUnderlineHoldsAsManyUnderscoresAsCoverTheText) {
  struct Case {
    float ratio;
    int count;
  };
  for (Case c : {Case{3.4f, 3}, Case{3.5f, 4}, Case{1.2f, 1}, Case{0.3f, 1}, Case{0, 1}})
    EXPECT_EQ(TextUnderLine::underscoreCount(c.ratio * 7, 7), c.count) << "ratio " << c.ratio;
  // An underscore of no width cannot be divided by; the count falls back to 1.
  EXPECT_EQ(TextUnderLine::underscoreCount(20, 0), 1);
}

TEST_F(Widgets, TextUnderLineAddsAnUnderlineChildThatIgnoresThePointer) {
  engine::SceneObject* o = uiObject("Link", {300, 40});
  auto* text = o->addComponent<engine::Text>();
  text->setText("Privacy policy");
  text->setFontSize(24);
  o->addComponent<engine::EventTrigger>();
  auto* underline = o->addComponent<TextUnderLine>();
  // Runs the pending start calls by hand, as no frame runs in this test; the underline is read
  // after that.
  engine::World::get().runStarts();

  ASSERT_NE(underline->underline(), nullptr);
  engine::SceneObject* copy = underline->underline()->sceneObject();
  EXPECT_EQ(copy->parent(), o);
  // An underline carrying this component would make an underline of its own, and so on without
  // end.
  EXPECT_EQ(copy->getComponent<TextUnderLine>(), nullptr);
  EXPECT_FALSE(underline->underline()->raycastTarget());
  EXPECT_EQ(underline->underline()->fontSize(), 24);
  const std::string& line = underline->underline()->text();
  ASSERT_FALSE(line.empty());
  EXPECT_EQ(line.find_first_not_of('_'), std::string::npos);
  // The width of one underscore is found by dividing the line's width by its length. Feeding that
  // and the text's width back into underscoreCount must give the length the line really has.
  EXPECT_EQ(static_cast<int>(line.size()),
            TextUnderLine::underscoreCount(text->preferredWidth(), underline->underline()->preferredWidth() /
                                                                       static_cast<float>(line.size())));
}

// Note paper: a rule under every baseline the text's rectangle holds, behind the text, and laid
// out again when the text's spacing changes.
TEST_F(Widgets, RuledLinesSitUnderTheTextsBaselinesAndFollowItsSpacing) {
  struct Case {
    int fontSize;
    float lineSpacing;
    float height;
  };
  const Case cases[] = {{26, 1.1f, 208}, {40, 1.0f, 300}, {26, 1.6f, 120}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.fontSize) + " px, spacing " + std::to_string(c.lineSpacing));
    // The paper is the common parent of the text and its rules, which are siblings, so destroying
    // it clears the whole row.
    engine::SceneObject* paper = uiObject("Paper", {480, 400});
    engine::SceneObject* o = uiObject("Text", {396, c.height}, paper);
    auto* text = o->addComponent<engine::Text>();
    text->setFontSize(c.fontSize);
    text->setLineSpacing(c.lineSpacing);
    auto* ruled = o->addComponent<TextRuledLines>();
    // Runs a frame so that the layout is done, then measures the text again, since pitch and
    // baseline change with the spacing. A failed assertion in here leaves the lambda only; the
    // test goes on.
    auto expectRulesOnBaselines = [&] {
      engine::FrameLoop::get().runFrame(0.02f);
      const float pitch = text->linePitch(), baseline = text->firstBaseline();
      ASSERT_GT(pitch, 0) << "the fonts are there";
      engine::SceneObject* rules = ruled->rules();
      ASSERT_NE(rules, nullptr);
      EXPECT_LT(rules->transform()->siblingIndex(), o->transform()->siblingIndex()) << "drawn behind the text";
      EXPECT_EQ(engine::rectSize(*rules->rect()), engine::rectSize(*o->rect()));
      // One rule for the first baseline and one for each full pitch below it that still fits. For
      // instance, a height of 208 with the first baseline at 24 and a pitch of 30 gives floor(184
      // / 30) + 1 = 7.
      const auto lines = static_cast<std::size_t>(std::floor((c.height - baseline) / pitch)) + 1;
      ASSERT_EQ(rules->childCount(), lines);
      // Positions run downwards from the top, hence the minus sign, and a rule lies 1 unit below
      // its baseline. With a baseline at 24 and a pitch of 30 the first two are at -25 and -55.
      for (std::size_t i = 0; i < lines; ++i)
        EXPECT_NEAR(rules->child(i)->rect()->anchoredPosition().y, -(baseline + pitch * static_cast<float>(i) + 1), 1e-3f);
    };
    expectRulesOnBaselines();
    // Wider spacing can leave room for fewer lines. As the child count must match exactly, surplus
    // rules have to go and the others have to move.
    text->setLineSpacing(c.lineSpacing * 2);
    expectRulesOnBaselines();
    engine::destroyImmediate(paper);
  }
}

TEST_F(Widgets, SafeAreaOffsetsFollowTheScreensSafeAreaInUIUnitsAndKeepThePlace) {
  // The factor of 0.5 turns screen pixels into UI units, so each inset is halved: left 20 to 10,
  // bottom 60 to 30, right 20 to 10 and top 76 to 38.
  OTSetUIAdaptationSource([] { return OTUIAdaptation{{640, 1136}, 1, 0.5f}; });
  engine::SafeArea::set(engine::Rect{20, 60, 600, 1000});  // insets: left 20, bottom 60, right 20, top 76
  engine::SceneObject* o = uiObject("Panel", {0, 0});
  // With the anchors in the parent's opposite corners, the offsets are the distances from the
  // parent's edges. The right and top ones are negative because they point inwards.
  o->rect()->setAnchorMin({0, 0});
  o->rect()->setAnchorMax({1, 1});
  layout();
  Vec3 before = o->rect()->localPosition();
  auto* fit = o->addComponent<OTLayoutSafeArea>();
  // Called by hand because no frame runs here to do it.
  fit->start();
  fit->applySafeArea();
  EXPECT_EQ(engine::offsetMin(*o->rect()), (Vec2{10, 30}));
  EXPECT_EQ(engine::offsetMax(*o->rect()), (Vec2{-10, -38}));
  // The offsets differ from side to side, yet the panel's local position must be the one noted
  // before the component was added.
  EXPECT_EQ(o->rect()->localPosition(), before);
}

}  // namespace
