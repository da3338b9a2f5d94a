/*
 * Exercises the OTUtility helpers that work on plain values: time text, colours, random picks,
 * plane geometry, draw order, language and the clock. Several are driven by small tables of inputs
 * with their expected results.
 */
#include "core/utility.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Utility, TimeToString) {
  // 3725 s is 1 h 2 min 5 s. Without hours the hour is dropped, not turned into 62 minutes, and
  // whole days are dropped in the same way.
  struct Case {
    int seconds;
    bool withHours;
    const char* expected;
  } cases[] = {
      {59, false, "00:59"},      {3725, true, "01:02:05"},   {3725, false, "02:05"},
      {86400 + 3725, true, "01:02:05"}, {600, false, "10:00"}, {0, true, "00:00:00"},
      {23 * 3600 + 59 * 60 + 59, true, "23:59:59"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(OTUtility::TimeToString(c.seconds, c.withHours), c.expected) << c.seconds << " " << c.withHours;
}

TEST(Utility, ColoursRoundTripThroughHex) {
  EXPECT_EQ(OTUtility::ColorToHex({1, 0, 0, 1}), "FF0000FF");
  // 0.25 * 255 is 63.75, which rounds to 64, or 40 in hex. Alpha comes last.
  EXPECT_EQ(OTUtility::ColorToHex({0.5f, 0.25f, 1.0f / 255.0f, 0}), "80400100");  // 127.5 -> 128 (even)
  auto red = OTUtility::HexToColor("FF0000FF");
  ASSERT_TRUE(red.has_value());
  EXPECT_EQ(*red, (engine::Color{1, 0, 0, 1}));
  EXPECT_FALSE(OTUtility::HexToColor("FF00").has_value());
  EXPECT_FALSE(OTUtility::HexToColor("GG0000FF").has_value());
}

TEST(Utility, RandomPicksFromAList) {
  // With a single item the random pick is certain.
  std::vector<int> one{42};
  EXPECT_EQ(OTUtility::GetRandomItemFromListDelete(one), 42);
  EXPECT_TRUE(one.empty());
  EXPECT_FALSE(OTUtility::GetRandomItemFromList(one).has_value());
  std::vector<int> many{1, 2, 3};
  auto picked = OTUtility::GetRandomItemFromListDelete(many);
  ASSERT_TRUE(picked.has_value());
  EXPECT_EQ(many.size(), 2u);
  // The items are distinct, so a count of zero proves that the picked one was removed and not
  // another.
  EXPECT_EQ(std::count(many.begin(), many.end(), *picked), 0);
}

TEST(Utility, Geometry) {
  const float half = 3.14159265f / 2;
  engine::Vec2 v{1, 0};
  OTUtility::RotateSelf(half, v);
  EXPECT_NEAR(v.x, 0, 1e-6);
  EXPECT_NEAR(v.y, 1, 1e-6);
  // The offset from the centre (1, 1) is (1, 0). A quarter turn makes it (0, 1), so the point
  // lands on (1, 2).
  engine::Vec2 p = OTUtility::RotatePos(half, {2, 1}, {1, 1});
  EXPECT_NEAR(p.x, 1, 1e-6);
  EXPECT_NEAR(p.y, 2, 1e-6);

  // The corner comes first: the sides are (1, 0) and (0, 2), and the result is in degrees.
  EXPECT_NEAR(OTUtility::Angle({1, 1}, {2, 1}, {1, 3}), 90, 1e-4);
  EXPECT_EQ(OTUtility::Angle({0, 0}, {0, 0}, {1, 0}), 0) << "a zero vector has no angle";

  engine::Vec2 foot;
  OTUtility::GetProjectivePoint({0, 0}, 1, {2, 0}, foot);  // onto y = x
  EXPECT_NEAR(foot.x, 1, 1e-6);
  EXPECT_NEAR(foot.y, 1, 1e-6);

  EXPECT_NEAR(OTUtility::GetTargetAngle({0, 0}, {1, 1}), -45, 1e-4) << "target to the right turns clockwise";
  EXPECT_NEAR(OTUtility::GetTargetAngle({0, 0}, {-1, 1}), 45, 1e-4);
}

TEST(Utility, SmallIntegerHelpers) {
  // In C++ -3 % 2 is -1, so comparing the remainder with 1 would miss negative odd numbers.
  EXPECT_TRUE(OTUtility::IsOdd(-3));
  EXPECT_FALSE(OTUtility::IsOdd(-4));
  EXPECT_EQ(OTUtility::Abs(-5), 5);
}

TEST(Utility, RenderersSortByLayerThenOrderThenZ) {
  struct Case {
    OTRenderSortKey a, b;
    int expected;
  } cases[] = {
      {{1, 9, 9}, {2, 0, 0}, -1},
      {{2, 0, 0}, {2, 1, -5}, -1},
      {{2, 1, 3}, {2, 1, 1}, 1},
      {{2, 1, 1}, {2, 1, 1}, 0},
  };
  // The first field that differs decides: layer 1 sorts before layer 2 even with a larger order
  // and z.
  for (const auto& c : cases) EXPECT_EQ(OTUtility::RenederSorting(c.a, c.b), c.expected);
}

TEST(Utility, ChineseMeansChineseOrSimplifiedChinese) {
  struct Case {
    const char* language;
    bool chinese;
  } cases[] = {{"zh-cn", true}, {"zh", true}, {"zh-tw", false}, {"zh-hk", false}, {"en", false}};
  for (const auto& c : cases) {
    engine::platform::setLanguageOverride(c.language);
    EXPECT_EQ(OTUtility::IsChinese(), c.chinese) << c.language;
  }
  engine::platform::setLanguageOverride("");
}

TEST(Utility, TimeStampIsTheLocalWallClock) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The expected value is shifted by the local zone, so at two hours ahead of UTC it is 7200 more
  // than time() gives.
  long expected = static_cast<long>(now) + local.tm_gmtoff;
  // The two clock readings are taken at different moments, hence the tolerance of 2 s.
  EXPECT_NEAR(static_cast<double>(OTUtility::GetTimeStamp()), static_cast<double>(expected), 2.0);
}

}  // namespace
