/*
 * Checks the easing curves against worked values, at their ends and outside the 0 to 1 range, and
 * the parsing of their names.
 */
#include <gtest/gtest.h>

#include "engine/tween/easing.h"

namespace engine {
namespace {

TEST(TweenEasing, KnownValues) {
  // For example, out-quart at 0.5 is 1 - 0.5^4 = 0.9375. In-back at 0.5 mirrors out-back: 1 -
  // 1.0876975 = -0.0876975, so results may leave the 0 to 1 range.
  struct Case {
    Ease ease;
    float t;
    float expected;
  } cases[] = {
      {Ease::Linear, 0.25f, 0.25f},     {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.5f, 0.5f},
      {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::OutQuart, 0.5f, 0.9375f},  {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::OutBack, 0.5f, 1.0876975f}, {Ease::OutBack, 0.8f, 1.0464506f}, {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutCubic, 0.5f, 0.875f},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(evaluateEase(c.ease, c.t), c.expected, 1e-5f)
        << "ease " << static_cast<int>(c.ease) << " at " << c.t;
}

TEST(TweenEasing, EveryCurveStartsAtZeroEndsAtOneAndClampsProgress) {
  // Walks the enum by number up to OutBack; a curve declared after it would not be covered.
  for (int e = 0; e <= static_cast<int>(Ease::OutBack); ++e) {
    auto ease = static_cast<Ease>(e);
    EXPECT_NEAR(evaluateEase(ease, 0), 0, 1e-6f) << e;
    EXPECT_NEAR(evaluateEase(ease, 1), 1, 1e-6f) << e;
    EXPECT_EQ(evaluateEase(ease, -2), evaluateEase(ease, 0)) << e;
    EXPECT_EQ(evaluateEase(ease, 3), evaluateEase(ease, 1)) << e;
  }
}

TEST(TweenEasing, NamesInAnySpelling) {
  Ease e = Ease::Linear;
  ASSERT_TRUE(parseEase("out-back", e));
  EXPECT_EQ(e, Ease::OutBack);
  ASSERT_TRUE(parseEase("OutQuart", e));
  EXPECT_EQ(e, Ease::OutQuart);
  ASSERT_TRUE(parseEase("inOutQuad", e));
  EXPECT_EQ(e, Ease::InOutQuad);
  // An unknown name is reported by the return value.
  EXPECT_FALSE(parseEase("bouncy", e));
}

}  // namespace
}  // namespace engine
