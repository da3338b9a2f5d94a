// Dragging hexagon pieces through the real input module, by finger on a touch device and with
// the plain mouse of --mouse: the copy under the pointer, the drop on a neighbour, too far away
// or beside the board, and a whole solution played by drags.
#include <tuple>

#include "engine/physics2d/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "hexagon_fixture.h"

namespace {

using menus_test::BootedGame;
using menus_test::Pointer;

// The game's own board, opened; drags by cell.
template <class Base>
class DragRoom : public menus_test::HexagonRoom<Base> {
 protected:
  using Room = menus_test::HexagonRoom<Base>;
  void SetUp() override {
    Room::SetUp();
    Room::openRoom();
  }
  // Picks up the piece of a cell: pressed there and moved past the drag threshold.
  void pickUp(int cell) {
    const engine::Vec2 at = Room::cellPoint(cell);
    this->press(at);
    this->moveTo(at + engine::Vec2{0, 20});
  }
  void dropAt(engine::Vec2 at) {
    this->moveTo(at);
    this->release(at);
    Room::frame();  // the copy goes at the end of the frame it was dropped in
  }
  void drag(int from, int onto) {
    pickUp(from);
    dropAt(Room::cellPoint(onto));
  }
  static engine::SceneObject* dragLayer() { return Room::object("Wall/HexagonPuzzle/DragLayer"); }
};

using Dragging = DragRoom<menus_test::BootedGamePaths>;

TEST_P(Dragging, TheCopyFollowsThePointerTenSortingStepsAboveThePiece) {
  engine::SceneObject* dragged = piece(2);
  pickUp(2);
  EXPECT_FALSE(dragged->activeSelf());
  ASSERT_EQ(dragLayer()->childCount(), 1u);
  engine::SceneObject* copy = dragLayer()->child(0);
  EXPECT_EQ(copy->getComponent<engine::SpriteRenderer>()->sortingOrder(),
            dragged->getComponent<engine::SpriteRenderer>()->sortingOrder() + 10);
  EXPECT_FALSE(copy->getComponent<engine::Collider2D>()->enabled());

  const engine::Vec2 to{400, 300};
  moveTo(to);
  const engine::Vec3 under = engine::Camera::main()->screenToWorldPoint({to.x, to.y, 0});
  const engine::Vec3 p = copy->transform()->position();
  EXPECT_NEAR(p.x, under.x + 0.01f, 1e-4);
  EXPECT_NEAR(p.y, under.y, 1e-4);
  EXPECT_EQ(p.z, 0);
  dropAt(to);
}

// Played by drags from the start layout GBP GBP G to the solved PP GGG BB: only the last swap
// solves it.
TEST_P(Dragging, SolvingTheBoardSwitchesToTheSuccessStateAtTheLastSwap) {
  const std::pair<int, int> moves[] = {{0, 2}, {5, 3}, {3, 1}, {3, 6}, {5, 6}, {4, 6}};
  const char* after[] = {"PBGGBPG", "PBGPBGG", "PPGBBGG", "PPGGBGB", "PPGGBBG", "PPGGGBB"};
  for (std::size_t i = 0; i < std::size(moves); ++i) {
    drag(moves[i].first, moves[i].second);
    EXPECT_EQ(colours(), after[i]) << "move " << i;
    EXPECT_EQ(boardState(), i + 1 < std::size(moves) ? "Play" : "Solved") << "move " << i;
  }
  EXPECT_TRUE(object("Wall/HexagonPuzzle/SolvedGlow")->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Pointers, Dragging, ::testing::Values(Pointer::Touch, Pointer::Mouse),
                         [](const auto& tc) { return testsupport::pointerName(tc.param); });

struct DropCase {
  const char* name;
  int from;
  int onto;  // a cell, or -1: beside the board
  bool swaps;
};

void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }

class Drops : public DragRoom<BootedGame>, public ::testing::WithParamInterface<std::tuple<Pointer, DropCase>> {
 protected:
  Pointer pointer() const override { return std::get<0>(GetParam()); }
};

// Neighbours in a row stand 0.4 apart, above and below 0.40; two cells along a row 0.8.
TEST_P(Drops, SwapOnlyWithANeighbourAndAlwaysShowThePieceAgain) {
  const DropCase& c = std::get<1>(GetParam());
  std::vector<int> expected = ids();
  if (c.swaps) std::swap(expected[static_cast<std::size_t>(c.from)], expected[static_cast<std::size_t>(c.onto)]);
  engine::SceneObject* dragged = piece(c.from);
  pickUp(c.from);
  dropAt(c.onto < 0 ? engine::Vec2{100, 100} : cellPoint(c.onto));
  EXPECT_EQ(ids(), expected);
  EXPECT_TRUE(dragged->activeSelf()) << "the dragged piece shows again";
  EXPECT_FALSE(dragged->getComponent<HexagonItem>()->isDarg);
  EXPECT_EQ(dragLayer()->childCount(), 0u) << "the copy is gone";
  EXPECT_EQ(GnDragManager::Instance().mDragInfo, nullptr);
  // The board stays playable: its pieces are its children in cell order.
  for (int i = 0; i < 7; ++i) EXPECT_EQ(boardObject()->child(static_cast<std::size_t>(i)), piece(i)) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Drops,
    ::testing::Combine(::testing::Values(Pointer::Touch, Pointer::Mouse),
                       ::testing::Values(DropCase{"OntoTheRightNeighbour", 2, 3, true},
                                         DropCase{"OntoTheNeighbourAbove", 3, 0, true},
                                         DropCase{"TwoCellsAlongTheRow", 2, 4, false},
                                         DropCase{"BesideTheBoard", 2, -1, false})),
    [](const auto& tc) {
      return std::string(testsupport::pointerName(std::get<0>(tc.param))) + std::get<1>(tc.param).name;
    });

}  // namespace
