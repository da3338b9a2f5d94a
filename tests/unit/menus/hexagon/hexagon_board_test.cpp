// The hexagon board built from its tables, taps through the real input module, the success test
// and the guards of the board's look-ups.
#include <array>
#include <map>

#include "engine/platform/platform.h"
#include "hexagon_fixture.h"

namespace {

using menus_test::BootedGame;
using menus_test::StartCell;
using Board = menus_test::HexagonRoom<BootedGame>;

TEST_F(Board, PiecesStandInTheirStartCellsAsTheBoardsChildrenInTableOrder) {
  openRoom();
  ASSERT_EQ(boardObject()->childCount(), 7u);
  ASSERT_EQ(board().mHexagonInfoList.size(), 7u);
  EXPECT_EQ(colours(), "GBPGBPG");
  const std::array<engine::Vec3, 7> at = {{{-0.2f, 0.35f, 0}, {0.2f, 0.35f, 0}, {-0.4f, 0, 0}, {0, 0, 0},
                                           {0.4f, 0, 0}, {-0.2f, -0.35f, 0}, {0.2f, -0.35f, 0}}};
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(boardObject()->child(static_cast<std::size_t>(i)), piece(i));
    EXPECT_EQ(ids()[static_cast<std::size_t>(i)], i + 1);
    const engine::Vec3 p = piece(i)->transform()->localPosition();
    EXPECT_NEAR(p.x, at[static_cast<std::size_t>(i)].x, 1e-5);
    EXPECT_NEAR(p.y, at[static_cast<std::size_t>(i)].y, 1e-5);
    EXPECT_EQ(p.z, 0);
  }
  EXPECT_EQ(boardState(), "Play");
}

TEST_F(Board, ATapSwapsWithAPartnerOfItsCellChosenUniformly) {
  openRoom();
  engine::platform::seedRandom(27);
  // The centre (cell 3) lists its six neighbours. Each tap brings one of them to the centre.
  std::map<int, int> chosen;
  const int taps = 600;
  for (int n = 0; n < taps; ++n) {
    const std::vector<int> before = ids();
    tap(cellPoint(3));
    const int arrived = ids()[3];
    const int from = static_cast<int>(std::find(before.begin(), before.end(), arrived) - before.begin());
    ++chosen[from];
    ASSERT_EQ(ids()[static_cast<std::size_t>(from)], before[3]) << "tap " << n << ": a swap, not a move";
  }
  ASSERT_EQ(chosen.size(), 6u);
  for (const auto& [cell, count] : chosen) {
    EXPECT_NE(cell, 3);
    // 100 expected each; the bounds are over four standard deviations wide.
    EXPECT_GT(count, 60) << "cell " << cell;
    EXPECT_LT(count, 140) << "cell " << cell;
  }
}

TEST_F(Board, ACellWithOnePartnerAlwaysSwapsWithIt) {
  useTables({{0, 0, 0, {2}}, {2, 0, 1, {0}}, {4, 0, 2, {0}}}, {2, 1, 0});
  openRoom();
  for (int n = 0; n < 4; ++n) {
    const std::vector<int> before = ids();
    tap(cellPoint(0));
    EXPECT_EQ(ids(), (std::vector<int>{before[2], before[1], before[0]})) << "tap " << n;
  }
}

TEST_F(Board, ABoardSolvedAtStartReportsSuccessOnlyAfterTheFirstSwap) {
  // Swapping the two greens changes nothing visible but runs the test.
  useTables({{0, 0, 0, {1}}, {2, 0, 0, {0}}, {4, 0, 1, {0}}}, {0, 0, 1});
  openRoom();
  frames(3);
  EXPECT_EQ(boardState(), "Play");
  tap(cellPoint(0));
  EXPECT_EQ(ids(), (std::vector<int>{2, 1, 3}));
  EXPECT_EQ(boardState(), "Solved");
  EXPECT_TRUE(object("Wall/HexagonPuzzle/SolvedGlow")->activeSelf());
}

struct GuardCase {
  const char* name;
  std::vector<StartCell> start;
  std::vector<int> solved;
  bool strayChild;  // a plain object put under the board after it is built
  const char* line;  // logged by the tap (by the build, for the missing template)
  int boardChildren;
  bool tapSwaps;  // the tap itself is sound (the short board's two greens)
};

void PrintTo(const GuardCase& c, std::ostream* os) { *os << c.name; }

class BoardGuards : public menus_test::HexagonRoom<menus_test::BootedGame>, public ::testing::WithParamInterface<GuardCase> {};

// Each case taps cell 0: nothing may be reported solved, and a bad partner moves nothing.
TEST_P(BoardGuards, ABadLookUpIsLoggedAndChangesNothing) {
  const GuardCase& c = GetParam();
  useTables(c.start, c.solved);
  openRoom();
  if (c.strayChild) engine::World::get().createObject("Stray", boardObject());
  EXPECT_EQ(static_cast<int>(boardObject()->childCount()), c.boardChildren);
  const std::vector<int> before = ids();
  const engine::Vec3 at = piece(0)->transform()->localPosition();
  tap(cellPoint(0));
  EXPECT_GE(logged(c.line), 1) << c.line;
  if (c.tapSwaps) {
    EXPECT_EQ(ids(), (std::vector<int>{before[1], before[0]}));
  } else {
    EXPECT_EQ(ids(), before);
    EXPECT_EQ(piece(0)->transform()->localPosition(), at);
  }
  EXPECT_EQ(boardState(), "Play");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BoardGuards,
    ::testing::Values(
        // Type 9 has no template: the board stops at two pieces of the three the solved table
        // asks for, the greens swap, and the short board is not solved.
        GuardCase{"ShortBoard", {{0, 0, 0, {1}}, {2, 0, 0, {0}}, {4, 0, 9, {0}}}, {0, 0, 0}, false,
                  "类型或地址填写错误 9   Levels/Level27/Hexagon/9", 2, true},
        GuardCase{"PartnerIsNoChild", {{0, 0, 0, {5}}, {2, 0, 1, {0}}}, {1, 0}, false, "下标错误!", 2, false},
        GuardCase{"PartnerIsNoPiece", {{0, 0, 0, {2}}, {2, 0, 1, {0}}}, {1, 0}, true, "没有相关组件", 3, false}),
    [](const auto& tc) { return std::string(tc.param.name); });

}  // namespace
