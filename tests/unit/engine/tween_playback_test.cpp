/*
 * Checks tweens from start to finish by running frames of 0.1 s: delays, overlaps, stopping and
 * replaying, destroyed targets and completion callbacks. A tween reads its start value when its
 * delay is over, not when it is created, and writes to its target each frame until it ends. Scene
 * objects are moved by their local position and UI objects by their anchored position.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/canvas/image.h"
#include "engine/canvas/rect_layout.h"
#include "engine/object/world.h"
#include "engine/runtime/frame_loop.h"
#include "engine/runtime/time.h"
#include "engine/tween/tween.h"
#include "engine/testing/engine_reset.h"

namespace engine {
namespace {

// Resets the engine around each test, since running tweens and the world are global, and installs
// the tween system before any tween is made.
class TweenPlaybackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetEngineForTests();
    ASSERT_TRUE(installTweens());
    box = World::get().createObject("Box");
  }
  void TearDown() override { resetEngineForTests(); }
  static void frames(int n) {
    for (int i = 0; i < n; ++i) FrameLoop::get().runFrame(0.1f);
  }
  SceneObject* box = nullptr;
};

TEST_F(TweenPlaybackTest, DelayThenEasedMoveFromWhereTheTargetIsWhenItStarts) {
  box->transform()->setLocalPosition({10, 5, 0});
  tweenLocalX(box->transform(), -165, 0.5f)->setDelay(0.2f).setEase(Ease::OutQuart);
  frames(1);
  box->transform()->setLocalPosition({0, 5, 0});  // moved during the delay: the tween starts here
  frames(1);
  EXPECT_FLOAT_EQ(box->transform()->localPosition().x, 0);
  frames(2);  // 0.2 s into the move: out-quart(0.4) = 0.8704
  EXPECT_NEAR(box->transform()->localPosition().x, -165 * 0.8704f, 1e-3f);
  EXPECT_FLOAT_EQ(box->transform()->localPosition().y, 5);
  // Seven frames in all: 0.2 s of delay and 0.5 s of movement.
  frames(3);
  EXPECT_FLOAT_EQ(box->transform()->localPosition().x, -165);
  EXPECT_EQ(playingTweenCount(), 0);
}

TEST_F(TweenPlaybackTest, TwoTweensOfOneAxisRunTogetherLikeASlideInAndOut) {
  tweenLocalX(box->transform(), -165, 0.5f)->setDelay(0.05f).setEase(Ease::OutQuart);
  tweenLocalX(box->transform(), 0, 0.5f)->setDelay(2.0f).setEase(Ease::OutQuart);
  // At 1.0 s the first tween, over at 0.55 s, has left the box at -165, and the second is still
  // waiting. It runs from 2.0 to 2.5 s, so 26 frames cover it.
  frames(10);
  EXPECT_FLOAT_EQ(box->transform()->localPosition().x, -165);
  frames(16);
  EXPECT_NEAR(box->transform()->localPosition().x, 0, 1e-4f);
}

// Two moves of one object that overlap: each frame the one started later writes last, and the
// object rests where the last one to finish meant, never at a sum of both.
TEST_F(TweenPlaybackTest, OverlappingMovesEndWhereTheLastToFinishMeant) {
  // In the second row the later tween runs from 0.2 to 0.5 s and the first until 1.0 s, so the
  // first writes last and the card rests at -165.
  struct Case {
    const char* name;
    float firstTo, firstDuration, secondDelay, secondTo, secondDuration;
    float expected;
  };
  const Case cases[] = {
      {"same end, second slide arrives mid-way", -165, 0.5f, 0.2f, -165, 0.5f, -165},
      {"second ends first, the first takes over", -165, 1.0f, 0.2f, 0, 0.3f, -165},
      {"second ends last", -165, 0.3f, 0.2f, 40, 0.5f, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (bool ui : {false, true}) {
      SceneObject* card = World::get().createObject("Card", nullptr, ui);
      tweenLocalX(card->transform(), c.firstTo, c.firstDuration)->setEase(Ease::OutQuart);
      tweenLocalX(card->transform(), c.secondTo, c.secondDuration)->setDelay(c.secondDelay).setEase(Ease::OutQuart);
      frames(3);
      // At 0.3 s the second tween is 0.1 s into its move. In the third row the first tween ends in
      // this very frame at -165, and the card must still not be there.
      if (c.secondDelay + c.secondDuration > 0.3f) {  // the second is moving: it has the last word
        EXPECT_NE(card->transform()->localPosition().x, c.firstTo);
      }
      frames(12);
      EXPECT_FLOAT_EQ(card->transform()->localPosition().x, c.expected) << (ui ? "UI object" : "scene object");
      if (ui) {
        EXPECT_FLOAT_EQ(card->rect()->anchoredPosition().x, c.expected);
      }
      // Removed at once, so the next case starts with a fresh card.
      World::get().destroyImmediate(card);
    }
  }
}

TEST_F(TweenPlaybackTest, CompletionOnceAtTheEndButNotWhenStopped) {
  std::vector<int> done;
  box->transform()->setLocalScale({0, 0, 0});
  auto grow = tweenScale(box->transform(), {1, 1, 1}, 0.3f);
  grow->setEase(Ease::OutBack).onComplete([&] { done.push_back(1); });
  frames(2);
  EXPECT_GT(box->transform()->localScale().x, 0.9f);  // out-back is past 0.9 at two thirds
  // Runs well past the 0.3 s, so a callback fired more than once would show up in the list.
  frames(5);
  EXPECT_EQ(done, std::vector<int>{1});
  EXPECT_EQ(box->transform()->localScale(), (Vec3{1, 1, 1}));

  auto move = tweenLocalXY(box->transform(), {3, 4}, 1.0f);
  move->onComplete([&] { done.push_back(2); });
  frames(5);
  // A plain stop leaves the target where it is and does not call the completion.
  move->stop();
  Vec3 stoppedAt = box->transform()->localPosition();
  frames(10);
  EXPECT_EQ(box->transform()->localPosition(), stoppedAt);
  EXPECT_EQ(done, std::vector<int>{1});

  move->play();  // again from where it is now
  // The replay takes the full 1.0 s again although half of it had been played, and the callback
  // set before the stop still fires.
  frames(11);
  EXPECT_EQ(box->transform()->localPosition(), (Vec3{3, 4, 0}));
  EXPECT_EQ(done, (std::vector<int>{1, 2}));

  auto skip = tweenLocalX(box->transform(), 9, 5.0f);
  skip->onComplete([&] { done.push_back(3); });
  // stop(true) jumps to the end value and completes, here before a single frame has run.
  skip->stop(true);
  EXPECT_FLOAT_EQ(box->transform()->localPosition().x, 9);
  EXPECT_EQ(done.back(), 3);
}

TEST_F(TweenPlaybackTest, DestroyedTargetStopsSilently) {
  bool completed = false;
  tweenLocalX(box->transform(), 5, 0.5f)->onComplete([&] { completed = true; });
  frames(1);
  destroy(box);
  // Goes beyond the 0.5 s at which the tween would have completed.
  frames(10);
  EXPECT_FALSE(completed);
  EXPECT_EQ(playingTweenCount(), 0);
}

TEST_F(TweenPlaybackTest, ColourThroughGetterAndSetterAndUIObjectsMoveTheirAnchoredPosition) {
  Color tint = Color::white();
  Ref<Object> owner(box);
  // The owner ties the tween to the box, while the colour itself lives in a local variable reached
  // through the two functions. That variable must outlive the tween, which ends within the five
  // frames run here.
  tweenColor(owner, [&] { return tint; }, [&](Color c) { tint = c; }, Color{1, 0, 0, 0}, 0.4f);
  frames(2);
  EXPECT_NEAR(tint.g, 0.5f, 1e-5f);
  EXPECT_NEAR(tint.a, 0.5f, 1e-5f);

  // A UI object's local x is its anchors' reference point plus its anchored position.
  SceneObject* parent = World::get().createObject("Parent", nullptr, true);
  // The anchors sit on the left edge, 200 from the centre of the 400 wide parent, so local x -100
  // corresponds to anchored x 100.
  parent->rect()->setSizeDelta({400, 300});
  SceneObject* panel = World::get().createObject("Panel", parent, true);
  panel->rect()->setAnchorMin({0, 0.5f});
  panel->rect()->setAnchorMax({0, 0.5f});
  panel->rect()->setAnchoredPosition({20, 0});  // local x -180
  Image* image = panel->addComponent<Image>();
  tweenLocalX(panel->transform(), -100, 0.2f);
  tweenColor(image, Color{0, 0, 1, 1}, 0.2f);
  frames(3);
  EXPECT_EQ(panel->rect()->anchoredPosition(), (Vec2{100, 0}));
  // Layout derives the local position from the rect again; the panel stays at -100 because the
  // tween changed the anchored position.
  applyLayout(*panel->rect());
  EXPECT_FLOAT_EQ(panel->transform()->localPosition().x, -100);
  EXPECT_EQ(image->color(), (Color{0, 0, 1, 1}));
}

TEST_F(TweenPlaybackTest, CompletionMayStartTheNextTween) {
  tweenLocalX(box->transform(), 1, 0.1f)->onComplete([this] { tweenLocalX(box->transform(), 2, 0.1f); });
  frames(1);
  EXPECT_FLOAT_EQ(box->transform()->localPosition().x, 1);
  // The follow-up tween exists already but has not moved the box in the frame that started it; the
  // next frame takes it to 2.
  EXPECT_EQ(playingTweenCount(), 1);
  frames(1);
  EXPECT_FLOAT_EQ(box->transform()->localPosition().x, 2);
}

}  // namespace
}  // namespace engine
