// Buttons, toggles, sliders and scroll views driven by finger paths through the pointer event
// system, as a player would use them.
#include <cmath>

#include "canvas_support.h"
#include "engine/canvas/button.h"
#include "engine/canvas/event_trigger.h"
#include "engine/canvas/rect_mask.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "engine/scene/object_loader.h"

namespace engine {
namespace {

using testing::CanvasFixture;

// The middle of the 640 x 1136 screen, where objects anchored at the canvas centre with a zero
// position lie. Canvas units are pixels here, so finger offsets can be read straight from object
// sizes.
constexpr Vec2 kCentre{320, 568};

class CanvasWidgetsTest : public CanvasFixture {
 protected:
  void SetUp() override {
    CanvasFixture::SetUp();
    canvas = makeCanvas();
  }
  Canvas* canvas = nullptr;
};

TEST_F(CanvasWidgetsTest, ButtonClicksOnPressAndReleaseOnItWhileInteractable) {
  SceneObject* o = makeImage("Button", canvas->sceneObject(), {0, 0}, {200, 80});
  auto* button = o->addComponent<Button>();
  int clicks = 0;
  int id = button->onClick().addListener([&] { ++clicks; });
  Image* image = o->getComponent<Image>();

  press(kCentre);
  // The tint shows within the frame that handles the press, before any release.
  EXPECT_EQ(image->color(), button->colors().pressed);
  release(kCentre);
  EXPECT_EQ(clicks, 1);

  press(kCentre);  // slides off before the release: no click
  // The button reaches 100 units to each side of the centre, so 300 is well off it. A click needs
  // both the press and the release on the button.
  move({kCentre.x + 300, kCentre.y});
  release({kCentre.x + 300, kCentre.y});
  EXPECT_EQ(clicks, 1);
  tap({kCentre.x, kCentre.y + 60});  // beside the button
  EXPECT_EQ(clicks, 1);

  button->setInteractable(false);
  // No frame runs in between: the change of state tints the image at once.
  EXPECT_EQ(image->color(), button->colors().disabled);
  tap(kCentre);
  EXPECT_EQ(clicks, 1);

  // Made interactable again first, so that the missing click below can only come from the removed
  // listener.
  button->setInteractable(true);
  button->onClick().removeListener(id);
  tap(kCentre);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button->onClick().listenerCount(), 0u);
}

TEST_F(CanvasWidgetsTest, ToggleFlipsShowsItsMarkAndReportsTheNewState) {
  SceneObject* o = makeImage("Toggle", canvas->sceneObject(), {0, 0}, {60, 60});
  SceneObject* mark = makeImage("Checkmark", o, {0, 0}, {40, 40});
  // The mark covers the middle of the toggle, where the taps land. Leaving it out of raycasts lets
  // them reach the toggle's own image.
  mark->getComponent<Image>()->setRaycastTarget(false);
  auto* toggle = o->addComponent<Toggle>();
  toggle->setGraphic(mark->getComponent<Image>());
  std::vector<bool> changes;
  toggle->onValueChanged().addListener([&](bool on) { changes.push_back(on); });

  // A new toggle starts switched on, so the first tap turns it off.
  tap(kCentre);
  EXPECT_FALSE(toggle->isOn());
  EXPECT_FALSE(mark->getComponent<Image>()->enabled());
  tap(kCentre);
  EXPECT_TRUE(toggle->isOn());
  EXPECT_TRUE(mark->getComponent<Image>()->enabled());
  toggle->setIsOnWithoutNotify(false);
  // Two entries for three changes of state: the silent setter adds none.
  EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

TEST_F(CanvasWidgetsTest, SliderFollowsPressAndDragAlongItsArea) {
  SceneObject* o = makeImage("Slider", canvas->sceneObject(), {0, 0}, {400, 40});
  SceneObject* fillArea = World::get().createObject("Fill Area", o, true);
  fillArea->rect()->setAnchorMin({0, 0});
  fillArea->rect()->setAnchorMax({1, 1});
  fillArea->rect()->setSizeDelta({0, 0});
  SceneObject* fill = makeImage("Fill", fillArea, {0, 0}, {0, 0});
  SceneObject* area = World::get().createObject("Handle Slide Area", o, true);
  // Stretched over the whole slider, so the value runs along the full 400 units and a finger's
  // fraction is its distance from the left edge divided by 400.
  area->rect()->setAnchorMin({0, 0});
  area->rect()->setAnchorMax({1, 1});
  area->rect()->setSizeDelta({0, 0});
  SceneObject* handle = makeImage("Handle", area, {0, 0}, {30, 0});
  auto* slider = o->addComponent<Slider>();
  slider->setRange(0, 10);
  slider->setFillRect(fill->rect());
  slider->setHandleRect(handle->rect());
  std::vector<float> values;
  slider->onValueChanged().addListener([&](float v) { values.push_back(v); });

  float left = kCentre.x - 200;
  // 100 of 400 is 0.25, which over the range 0 .. 10 gives 2.5. The slider shows the value by
  // moving anchors: the fill's right one and the handle's.
  press({left + 100, kCentre.y});  // a quarter along
  EXPECT_NEAR(slider->value(), 2.5f, 1e-3f);
  EXPECT_NEAR(fill->rect()->anchorMax().x, 0.25f, 1e-4f);
  EXPECT_NEAR(handle->rect()->anchorMin().x, 0.25f, 1e-4f);
  // The finger ends 300 along, and 0.75 of the range is 7.5. It runs 30 above the centre line,
  // outside the slider's half height of 20, yet the drag goes on and only the horizontal distance
  // counts.
  for (int i = 1; i <= 4; ++i) move({left + 100 + 50.0f * static_cast<float>(i), kCentre.y + 30});
  EXPECT_NEAR(slider->value(), 7.5f, 1e-3f);
  move({left + 900, kCentre.y});  // past the end: clamped
  release({left + 900, kCentre.y});
  EXPECT_FLOAT_EQ(slider->value(), 10);
  EXPECT_FLOAT_EQ(values.back(), 10);

  slider->setWholeNumbers(true);
  // The handle rests at the far right after the clamped drag, so this press lands on the bare area
  // and sets the value from its position: 130 / 400 * 10 = 3.25.
  press({left + 130, kCentre.y});
  release({left + 130, kCentre.y});
  EXPECT_FLOAT_EQ(slider->value(), 3);  // 3.25 rounded
}

TEST_F(CanvasWidgetsTest, CallsBoundInDataRunByNameAndBadBindingsAreLoadErrors) {
  // Splices the method name into the panel's JSON, so a good and a bad binding differ in nothing
  // else. The result holds either the object or the load error.
  auto build = [&](const std::string& method) {
    ObjectTemplate t{"Tests/Panel", "panel.json", parseJson(R"({"name": "Panel", "components": [{"type": "UIRect"}],
      "children": [
        {"name": "Label", "components": [{"type": "UIRect"}, {"type": "Text"}]},
        {"name": "Ok", "components": [{"type": "UIRect", "sizeDelta": [100, 100]}, {"type": "Image"},
          {"type": "Button", "onClick": [{"target": {"ref": "Label", "component": "Text"},
                                          "method": ")" + method + R"(", "argument": "clicked"}]}]}]})", "panel.json").value()};
    return ObjectLoader::instantiate(t, canvas->sceneObject());
  };
  auto bad = build("Nope");
  ASSERT_FALSE(bad);
  // The path counts from zero: second child, third component, first onClick entry. The name is
  // checked while loading, before any click.
  EXPECT_NE(bad.error().find("panel.json: at /children/1/components/2/onClick/0"), std::string::npos) << bad.error();
  EXPECT_NE(bad.error().find("\"Text\" has no method \"Nope\""), std::string::npos) << bad.error();

  auto good = build("SetText");
  ASSERT_TRUE(good) << good.error();
  // The Ok button is 100 units square at the centre of the screen, so this tap clicks it and
  // passes the bound argument to the label.
  tap(kCentre);
  EXPECT_EQ((*good)->find("Label")->getComponent<Text>()->text(), "clicked");

  // Event trigger entries from data, by event name.
  auto trigger = [&](const std::string& eventId) {
    ObjectTemplate t{"Tests/Badge", "badge.json", parseJson(R"({"name": "Badge", "components": [
      {"type": "UIRect", "anchoredPosition": [0, 300]}, {"type": "Image"}, {"type": "Text"},
      {"type": "EventTrigger", "triggers": [{"eventID": ")" + eventId + R"(", "callback": [
        {"target": {"ref": ".", "component": "Text"}, "method": "SetText", "argument": "pressed"}]}]}]})", "badge.json").value()};
    return ObjectLoader::instantiate(t, canvas->sceneObject());
  };
  auto unknown = trigger("Wiggle");
  ASSERT_FALSE(unknown);
  EXPECT_NE(unknown.error().find("/triggers/0: unknown event type \"Wiggle\""), std::string::npos) << unknown.error();
  auto badge = trigger("PointerDown");
  ASSERT_TRUE(badge) << badge.error();
  press({kCentre.x, kCentre.y + 300});
  // Checked before the release, because the entry is bound to the press and not to a click.
  EXPECT_EQ((*badge)->getComponent<Text>()->text(), "pressed");
  release({kCentre.x, kCentre.y + 300});
}

// A vertical list of 30 rows of 100 units in a 400 x 500 masked view centred on the screen.
class ScrollListTest : public CanvasWidgetsTest {
 protected:
  void SetUp() override {
    CanvasWidgetsTest::SetUp();
    SceneObject* view = makeImage("Scroll View", canvas->sceneObject(), {0, 0}, {400, 500});
    view->addComponent<RectMask>();
    SceneObject* content = World::get().createObject("Content", view, true);
    UIRect* c = content->rect();
    c->setAnchorMin({0, 1});
    c->setAnchorMax({1, 1});
    // Top anchors with a top pivot make the anchored y 0 at the start of the list and larger as
    // the content moves up. The far end is 3000 - 500 = 2500.
    c->setPivot({0.5f, 1});
    c->setSizeDelta({0, 3000});
    for (int i = 0; i < 30; ++i) {
      // Row centres sit 50 below the content's top and then every 100, so row i fills the band
      // from 100 * i to 100 * (i + 1), less a small gap.
      SceneObject* row = makeImage("Row" + std::to_string(i), content, {0, -50.0f - 100.0f * static_cast<float>(i)}, {380, 90});
      row->rect()->setAnchorMin({0.5f, 1});
      row->rect()->setAnchorMax({0.5f, 1});
    }
    scroll = view->addComponent<ScrollRect>();
    scroll->setContent(c);
    scroll->setHorizontal(false);
    frames(1);
  }
  float contentY() const { return scroll->content()->anchoredPosition().y; }
  ScrollRect* scroll = nullptr;
};

TEST_F(ScrollListTest, DragMovesTheContentAndInertiaCarriesItOnThenStops) {
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
  // 300 units in 10 frames of 1/60 s is about 1800 units per second, enough speed for the content
  // to coast after the release.
  drag({kCentre.x, kCentre.y - 100}, {kCentre.x, kCentre.y + 200}, 10);
  float released = contentY();
  EXPECT_GT(released, 250);  // the content followed the finger (less the drag threshold)
  EXPECT_LT(released, 300.5f);
  EXPECT_GT(scroll->velocity().y, 500);
  frames(10);
  float coasted = contentY();
  EXPECT_GT(coasted, released + 50);  // inertia
  // Ten seconds of frames, after which the velocity must be exactly zero and not merely small; the
  // ten frames below confirm that nothing creeps on.
  frames(600);
  EXPECT_FLOAT_EQ(scroll->velocity().y, 0);
  float rest = contentY();
  frames(10);
  EXPECT_FLOAT_EQ(contentY(), rest);
  EXPECT_LT(scroll->verticalNormalizedPosition(), 1);
}

TEST_F(ScrollListTest, DraggedPastTheEndResistsAndSpringsBack) {
  drag({kCentre.x, kCentre.y}, {kCentre.x, kCentre.y - 400}, 8);  // pulls the top down
  float pulled = contentY();
  EXPECT_LT(pulled, -20);
  EXPECT_GT(pulled, -380);  // less than the finger moved: elastic resistance
  // One second is enough for the spring to bring the top edge back and come to rest.
  frames(60);
  EXPECT_NEAR(contentY(), 0, 0.5f);
  EXPECT_FLOAT_EQ(scroll->velocity().y, 0);

  scroll->setVerticalNormalizedPosition(0);  // the bottom end
  EXPECT_NEAR(contentY(), 2500, 0.01f);
  scroll->setMovementType(MovementType::Clamped);
  // An upward drag would pull the content past its bottom end. Clamped movement allows no
  // overshoot, so the position stays at 2500 with no spring needed.
  drag({kCentre.x, kCentre.y}, {kCentre.x, kCentre.y + 300}, 6);
  EXPECT_NEAR(contentY(), 2500, 0.01f);
}

TEST_F(ScrollListTest, TapsReachRowsInsideTheViewOnlyAndTriggersFire) {
  std::vector<std::string> tapped;
  for (int i : {0, 5}) {
    auto* trigger = canvas->sceneObject()->find("Scroll View/Content/Row" + std::to_string(i))->addComponent<EventTrigger>();
    // The row number is captured by value because the loop variable is gone by the time a tap
    // calls the listener.
    trigger->addListener(EventTriggerType::PointerClick, [&tapped, i](BaseEventData&) {
      tapped.push_back("Row" + std::to_string(i));
    });
  }
  tap({kCentre.x, kCentre.y + 250 - 50});  // first row
  // The view ends 250 below the centre and row 5 has its centre 300 below, so the mask keeps the
  // tap from a row that does lie under the finger.
  tap({kCentre.x, kCentre.y + 250 - 550});  // row 5 lies below the view: the tap misses it
  EXPECT_EQ(tapped, std::vector<std::string>{"Row0"});
  auto point = screenPointOf(*canvas->sceneObject()->find("Scroll View/Content/Row0"));
  ASSERT_TRUE(point);
  EXPECT_NEAR(point->y, kCentre.y + 200, 1e-3f);
}

}  // namespace
}  // namespace engine
