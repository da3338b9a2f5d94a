// Page snapping: quick swipes against slow drags, the damped glide, jumps, and the dots.
#include <gtest/gtest.h>

#include <vector>

#include "engine/canvas/image.h"
#include "engine/input/input.h"
#include "engine/runtime/time.h"
#include "ui/ot_event_trigger_listener.h"
#include "ui/ot_page_indicator.h"
#include "ui/ot_page_view.h"
#include "ui_canvas_fixture.h"

using engine::Vec2;

namespace {

// Tests a horizontal view of five pages by calling its pointer handlers and lateUpdate directly,
// with time advanced by hand, so distances and durations are exact. A release or a page request
// picks the target page, and later lateUpdate calls glide the content until it rests at minus 400
// times the page index. Two counters record page changes and finished glides separately, since a
// snap back finishes a glide without changing the page. The dot tests attach an indicator and
// check that its selection and the view's page follow each other.
constexpr float kPage = 400;

class PageView : public uitest::CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    engine::SceneObject* viewObject = uiObject("View", {kPage, 300});
    viewObject->addComponent<engine::Image>();  // the view's own graphic takes the pointer
    engine::SceneObject* content = uiObject("Content", {kPage * 5, 300}, viewObject);
    // Anchored to the view's left edge, so the content's x is simply its scroll offset.
    content->rect()->setAnchorMin({0, 0.5f});
    content->rect()->setAnchorMax({0, 0.5f});
    for (int i = 0; i < 5; ++i) {
      engine::SceneObject* page = uiObject("Page", {kPage, 300}, content);
      page->rect()->setAnchorMin({0, 0.5f});
      page->rect()->setAnchorMax({0, 0.5f});
      page->rect()->setPivot({0, 0.5f});
      // With the pivot on the left edge, page i starts at 400 * i, and the last one at 1600.
      page->rect()->setAnchoredPosition({kPage * static_cast<float>(i), 0});
    }
    view = viewObject->addComponent<OTPageView>();
    view->setContent(content->rect());
    view->setVertical(false);
    view->onPageChange.addListener([this] { ++pageChanges; });
    view->onScrollOver.addListener([this] { ++scrollOvers; });
    // Layout comes last because initialising needs the content and its pages in place.
    layout();  // the first post-layout stage initialises the view on page 0
  }

  float contentX() const { return view->content()->anchoredPosition().x; }
  // Glides until the view rests (at most `frames` frames); returns the frames it took.
  int settle(int frames = 200) {
    // The update runs before the check, so a view at rest still counts one frame. A glide that
    // does not finish gives -1, which fails the callers that expect a positive count.
    for (int i = 1; i <= frames; ++i) {
      view->lateUpdate();
      if (!view->gliding()) return i;
    }
    return -1;
  }
  // A horizontal swipe of `dx` pixels taking `seconds`, in `steps` drag events.
  void swipe(float dx, float seconds, int steps = 5) {
    auto data = pointer({320, 568});
    view->onBeginDrag(data);
    for (int i = 1; i <= steps; ++i) {
      engine::Time::advance(seconds / static_cast<float>(steps));
      // Computed from the start point rather than added up, so the last step lands on 320 + dx.
      // Time moves before each step, so the release comes the full duration after the press.
      data.position = {320 + dx * static_cast<float>(i) / static_cast<float>(steps), 568};
      view->onDrag(data);
    }
    view->onEndDrag(data);
  }

  OTPageView* view = nullptr;
  int pageChanges = 0, scrollOvers = 0;
};

TEST_F(PageView, TheFirstLayoutInitialisesTheViewOnItsFirstPage) {
  // Holds the last page index, not the number of pages: 4 for five pages.
  EXPECT_EQ(view->totalPage(), 4);
  EXPECT_EQ(view->currentPage(), 0);
  EXPECT_EQ(view->content()->pivot(), (Vec2{0, 0.5f}));
  EXPECT_FLOAT_EQ(contentX(), 0);
  EXPECT_FALSE(view->autoInit);
  view->Init(7);
  EXPECT_EQ(view->currentPage(), 4) << "a start page past the end is clamped";
  EXPECT_FLOAT_EQ(contentX(), -4 * kPage);
}

TEST_F(PageView, AReleaseTurnsAPageOnAQuickSwipeOrAHalfViewDragAndOtherwiseGlidesBack) {
  struct Case {
    const char* name;
    int startPage;
    float dx, seconds;
    int expectedPage;
  };
  // Half the view is 200 pixels, so slow drags of 250 and 150 fall on either side of it. The quick
  // rows place the swipe limits between 40 and 60 pixels and between 0.15 and 0.3 s.
  const Case cases[] = {
      {"quick 60 px swipe left turns to the next page", 0, -60, 0.15f, 1},
      {"the same swipe taking 0.3 s snaps back", 0, -60, 0.3f, 0},
      {"a slow drag past half the view turns the page", 0, -250, 0.6f, 1},
      {"a slow drag short of half the view snaps back", 0, -150, 0.6f, 0},
      {"quick swipe right turns to the previous page", 2, 60, 0.1f, 1},
      {"a quick move of 40 px is no swipe", 2, -40, 0.1f, 2},
      {"no previous page before the first", 0, 60, 0.1f, 0},
      {"no next page after the last", 4, -60, 0.1f, 4},
      {"a slow drag right past half turns back", 3, 250, 0.6f, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Jumps without a glide so that each row starts at rest. The counters are cleared afterwards
    // because the jump itself can raise a page change.
    view->GotoPage(c.startPage, false);
    pageChanges = scrollOvers = 0;
    swipe(c.dx, c.seconds);
    EXPECT_FALSE(view->dragging());
    EXPECT_EQ(view->currentPage(), c.expectedPage);
    EXPECT_EQ(pageChanges, c.expectedPage == c.startPage ? 0 : 1);
    EXPECT_GT(settle(), 0);
    EXPECT_FLOAT_EQ(contentX(), -kPage * static_cast<float>(c.expectedPage)) << "rests exactly on the page";
    // Raised once even when the page stays the same, because snapping back is a glide too.
    EXPECT_EQ(scrollOvers, 1);
  }
}

TEST_F(PageView, TheGlideCoversPageDampOfTheRemainingDistanceEachFrame) {
  view->GotoPage(2, true);
  EXPECT_EQ(pageChanges, 1);
  EXPECT_FLOAT_EQ(contentX(), 0) << "animated: nothing moves before the frame";
  view->lateUpdate();
  // A fifth of the remaining distance per frame: 800 * 0.2 = 160, then 640 * 0.2 = 128 more, which
  // makes 288.
  EXPECT_NEAR(contentX(), -160, 1e-3);
  view->lateUpdate();
  EXPECT_NEAR(contentX(), -288, 1e-3);
  EXPECT_GT(settle(), 10);
  // Taking a fraction of what is left never quite arrives, so an exact -800 shows that the view
  // snaps at the end.
  EXPECT_FLOAT_EQ(contentX(), -800);
  EXPECT_EQ(scrollOvers, 1);
  view->lateUpdate();
  EXPECT_EQ(scrollOvers, 1) << "a resting view raises nothing more";
}

TEST_F(PageView, GotoPageJumpsWithoutAnimationAndDoesNothingForTheCurrentPage) {
  view->GotoPage(0, true);
  EXPECT_EQ(pageChanges, 0);
  view->GotoPage(3, false);
  EXPECT_EQ(pageChanges, 1);
  EXPECT_FLOAT_EQ(contentX(), -1200);
  // A jump leaves no glide to finish, so these frames must not raise the scroll-over event.
  for (int i = 0; i < 5; ++i) view->lateUpdate();
  EXPECT_EQ(scrollOvers, 0);
  // Unlike Init, which clamps a page past the end to the last one, GotoPage leaves the view where
  // it is.
  view->GotoPage(9, true);
  EXPECT_EQ(view->currentPage(), 3) << "a page that does not exist is refused";
}

TEST_F(PageView, ASecondFingerMakesTheViewIgnoreDragBeginAndMoves) {
  engine::Input::queueEvent({engine::InputEvent::Kind::TouchDown, 0, {300, 500}});
  engine::Input::queueEvent({engine::InputEvent::Kind::TouchDown, 1, {350, 500}});
  engine::Input::setMultiTouchEnabled(true);
  // Turns the queued events into current touches, so multi-touch has to be enabled before it.
  engine::Input::beginFrame(0.016f);
  ASSERT_EQ(engine::Input::touchCount(), 2);
  // With one finger, 300 pixels would pass half the view and turn the page, so standing still
  // proves the drag was ignored.
  swipe(-300, 0.5f);
  EXPECT_FLOAT_EQ(contentX(), 0);
  EXPECT_EQ(view->currentPage(), 0);
}

TEST_F(PageView, WithDragEnableOutSideOffTheContentStopsFollowingOnceThePointerLeaves) {
  view->dragEnableOutSide = false;
  auto data = pointer({320, 568});
  view->onBeginDrag(data);
  data.position = {260, 568};
  view->onDrag(data);
  EXPECT_FLOAT_EQ(contentX(), -60);
  view->onPointerExit(data);
  data.position = {20, 568};
  view->onDrag(data);
  EXPECT_FLOAT_EQ(contentX(), -60);
  // A full second rules out a quick swipe, and the 60 pixels already moved are short of half the
  // view, so the release returns to page 0.
  engine::Time::advance(1);
  view->onPointerUp(data);  // the release still snaps
  EXPECT_EQ(view->currentPage(), 0);
  settle();
  EXPECT_FLOAT_EQ(contentX(), 0);
}

// --- Dots -----------------------------------------------------------------------------------------

std::shared_ptr<engine::Sprite> dotSprite(float pixels) {
  // There is no texture, as the tests use just the sprite's size and its identity.
  return engine::Sprite::create(nullptr, {0, 0, pixels, pixels});
}

TEST_F(PageView, DotsAreCentredOnTheIndicatorAndTheCurrentOneIsSelected) {
  auto* indicator = uiObject("Dots", {200, 20})->addComponent<OTPageIndicator>();
  indicator->defaultState = dotSprite(20);
  // A separate sprite of the same size, so comparing pointers tells the two states apart.
  indicator->selectedState = dotSprite(20);
  indicator->space = 10;
  indicator->Build(3);
  engine::SceneObject* dots = indicator->sceneObject();
  ASSERT_EQ(dots->childCount(), 3u);
  // A dot of 20 plus a gap of 10 puts neighbours 30 apart, and three of them centred on zero give
  // -30, 0 and 30.
  const float xs[] = {-30, 0, 30};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(dots->child(i)->rect()->anchoredPosition().x, xs[i]);
    EXPECT_EQ(dots->child(i)->rect()->sizeDelta(), (Vec2{20, 20}));
    EXPECT_EQ(dots->child(i)->name(), "PageItem");
  }
  auto spriteOf = [&](std::size_t i) { return dots->child(i)->getComponent<engine::Image>()->sprite(); };
  EXPECT_EQ(spriteOf(0), indicator->selectedState);
  indicator->ShowPage(2);
  EXPECT_EQ(spriteOf(0), indicator->defaultState);
  EXPECT_EQ(spriteOf(2), indicator->selectedState);
  indicator->Build(3);
  EXPECT_EQ(dots->childCount(), 6u) << "building again adds a second row";
}

TEST_F(PageView, TheViewBuildsItsIndicatorAndATappedDotTurnsThePage) {
  auto* indicator = uiObject("Dots", {200, 20})->addComponent<OTPageIndicator>();
  indicator->defaultState = dotSprite(16);
  indicator->selectedState = dotSprite(16);
  // Set before Init, which builds the dots. The fixture's own initialisation ran without an
  // indicator, so the count below starts from none.
  view->pageIndicator = indicator;
  view->Init(1);
  engine::SceneObject* dots = indicator->sceneObject();
  ASSERT_EQ(dots->childCount(), 5u);
  EXPECT_EQ(dots->child(1)->getComponent<engine::Image>()->sprite(), indicator->selectedState);

  auto tap = pointer({0, 0});
  // The click goes straight to the dot's listener, so the pointer position does not matter.
  dots->child(3)->getComponent<OTEventTriggerListener>()->onPointerClick(tap);
  EXPECT_EQ(view->currentPage(), 3);
  // A tapped dot glides rather than jumps, yet the page and the selected dot change at once.
  EXPECT_TRUE(view->gliding());
  EXPECT_EQ(dots->child(3)->getComponent<engine::Image>()->sprite(), indicator->selectedState);
  EXPECT_EQ(dots->child(1)->getComponent<engine::Image>()->sprite(), indicator->defaultState);
}

}  // namespace
