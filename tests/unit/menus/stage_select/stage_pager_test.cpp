// The level-select pager through the real input module: the swipe threshold, the ends, the
// glide coming to rest exactly on the page with the scroll view's inertia and spring, and the
// page kept in the progress across scene loads and restarts.
#include <gtest/gtest.h>

#include <cmath>

#include "stage_select_fixture.h"

namespace stage_test {
namespace {

// Over the first page's first tile, an unlocked level: a swipe from there must not start it.
constexpr engine::Vec2 kOverTile1{120, 816};


class Pager : public ThreePageWorld {
 protected:
  void rest() { frames(90); }
  void openOnPage(int page) {
    BNUserDataManager::SP().SetPageNum(page);
    frame();
    openThreePages();
  }
  // The view stands exactly on `page` and stays there.
  void expectAtRest(int page) {
    EXPECT_EQ(pager()->mCurrentPage, page);
    EXPECT_NEAR(contentPage(), static_cast<float>(page), 1e-4f);
    float standing = contentPage();
    frames(60);
    EXPECT_EQ(contentPage(), standing) << "nothing moves the view once it rests";
    EXPECT_EQ(BNUserDataManager::SP().GetPageNum(), page);
  }
};

TEST_F(Pager, ASwipeOf150PixelsTurnsOnePageAShorterOneKeepsItAndTheEndsHold) {
  struct Case {
    const char* name;
    int startPage;
    float dx;
    int expectedPage;
    const char* toggles;
  };
  const Case cases[] = {
      {"149 px to the left keeps the page", 0, -149, 0, "1 0 0"},
      {"150 px to the left turns to the next page", 0, -150, 1, "0 1 0"},
      {"149 px to the right keeps the page", 1, 149, 1, "0 1 0"},
      {"150 px to the right turns to the previous page", 1, 150, 0, "1 0 0"},
      {"a long swipe turns one page only", 0, -500, 1, "0 1 0"},
      {"to the right on the first page stays there", 0, 300, 0, "1 0 0"},
      {"to the left on the last page stays there", 2, -300, 2, "0 0 1"},
  };
  for (Pointer p : {Pointer::Touch, Pointer::Mouse}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(p == Pointer::Touch ? "touch: " : "mouse: ") + c.name);
      boot();
      usePointer(p);
      openOnPage(c.startPage);
      ASSERT_NEAR(contentPage(), static_cast<float>(c.startPage), 1e-4f);
      swipe(c.dx, kOverTile1);
      EXPECT_EQ(toggles(), c.toggles);
      rest();
      expectAtRest(c.expectedPage);
      EXPECT_EQ(activeScene(), "StageScene") << "a swipe that starts on a tile is no tap";
    }
  }
}

TEST_F(Pager, TheGlideRunsLinearlyFromTheReleaseToThePageOver1OverSensitivitySeconds) {
  openThreePages();
  swipe(-150, kOverTile1);  // the release frame takes the glide's first step
  MZPageView* view = pager();
  ASSERT_TRUE(view->mIsMove);
  float from = view->mCurrentDragHorizontal, to = view->mTargetDragHorizontal;
  EXPECT_GT(from, 0.0f) << "the content followed the finger";
  EXPECT_FLOAT_EQ(to, 0.5f);
  // Three pages: the normalised position h stands at 2h pages.
  int half = static_cast<int>(std::lround(0.5f / (kDt * view->mSensitivity)));
  frames(half - 1);
  EXPECT_NEAR(contentPage() / 2, from + (to - from) * 0.5f, 1e-3f);
  frames(half);
  EXPECT_NEAR(contentPage(), 1, 1e-4f) << "on the page after 1 / mSensitivity seconds";
  frames(2);
  EXPECT_FALSE(view->mIsMove) << "the glide ends once its progress passes 1";
}

TEST_F(Pager, ThePageSurvivesSceneLoadsAndARestartWithItsIndicatorOn) {
  openThreePages();
  swipe(-200, kOverTile1);
  rest();
  swipe(-200, kOverTile1);
  rest();
  ASSERT_EQ(pager()->mCurrentPage, 2);
  engine::SceneManager::loadScene("Welcome");
  frames(2);
  openThreePages();
  EXPECT_NEAR(contentPage(), 2, 1e-4f);
  EXPECT_EQ(toggles(), "0 0 1");

  boot();  // the save written at the end of the frame is read back by a new run
  EXPECT_EQ(BNUserDataManager::SP().GetPageNum(), 2);
  openThreePages();
  EXPECT_EQ(pager()->mCurrentPage, 2);
  EXPECT_NEAR(contentPage(), 2, 1e-4f);
  EXPECT_EQ(toggles(), "0 0 1");
}

TEST_F(Pager, ASavedPageTheSceneDoesNotHaveShowsTheNearestPage) {
  struct Case {
    int saved, shown;
    const char* toggles;
  };
  for (const Case& c : {Case{7, 2, "0 0 1"}, Case{-3, 0, "1 0 0"}}) {
    SCOPED_TRACE("saved page " + std::to_string(c.saved));
    boot();
    openOnPage(c.saved);
    EXPECT_EQ(pager()->mCurrentPage, c.shown);
    EXPECT_NEAR(contentPage(), static_cast<float>(c.shown), 1e-4f);
    EXPECT_EQ(toggles(), c.toggles);
  }
}

// A level select of nine levels or fewer has one page.
TEST_F(StageSelectWorld, ASinglePageStandsAtItsStartWhateverThePlayerSwipesOrTheSaveSays) {
  BNUserDataManager::SP().SetPageNum(2);
  frame();
  openStageScene();
  ASSERT_EQ(pager()->mHoriNormalizedList, std::vector<float>{0});
  EXPECT_EQ(pager()->mCurrentPage, 0);
  for (float dx : {-300.0f, 300.0f}) {
    swipe(dx, {320, 560});
    frames(90);
    EXPECT_EQ(pager()->mCurrentPage, 0);
    EXPECT_FLOAT_EQ(contentPage(), 0);
    EXPECT_FALSE(std::isnan(pager()->mTargetDragHorizontal));
  }
  EXPECT_EQ(toggles(), "1");
}

}  // namespace
}  // namespace stage_test
