// The bag: the queue of picked-up items and the enlarged view, piles, combinations, deletions
// and the copies taken out by drags.
#include <gtest/gtest.h>

#include "bag_drag_fixture.h"
#include "engine/physics2d/collider2d.h"
#include "engine/platform/log.h"
#include "game/bag/bn_item_drag_data_object.h"
#include "game/bag/bn_item_drag_entry.h"

namespace bag_test {
namespace {

using Ids = std::vector<int>;

// Cases on this fixture use no pointer. Items come and go as posted events, OK is pressed on the
// view's own button, and frame() runs one engine frame followed by the event bus. Drags that need
// a finger or a mouse run on the ItemDrags fixture further down.
class Bag : public BagWorld {};

TEST_F(Bag, ItemsPickedUpTogetherAreShownOneAtATimeAndJoinTheBagInThatOrder) {
  pickUp(1);
  pickUp(2);
  pickUp(13);
  EXPECT_FALSE(viewOpen()) << "the view opens one frame later";
  frame();
  // Each pass starts with the view already open for its item: the frame before the loop opens the
  // first one, and the frame at the end of each pass opens the next. After item 13 that last frame
  // finds the queue empty instead.
  for (int id : {1, 2, 13}) {
    SCOPED_TRACE(id);
    ASSERT_TRUE(viewOpen());
    EXPECT_EQ(shown.back(), id);
    EXPECT_EQ(itemCtrl->View()->itemImg->sprite(), BNAtlasManager::SP().GetSprite(BagItemVoCfgMgr::SP().GetConfig(id)->IconUrl));
    EXPECT_EQ(itemCtrl->otherData(), nullptr) << "the view clears its data once shown";
    ok();
    EXPECT_FALSE(viewOpen());
    EXPECT_TRUE(bagCtrl->IsShowing()) << "showing lasts until the queue is found empty a frame later";
    frame();
  }
  EXPECT_EQ(shown, (Ids{1, 2, 13})) << "each item shown once";
  EXPECT_EQ(slotIds(), (Ids{1, 2, 13}));
  EXPECT_FALSE(bagCtrl->IsShowing());
  EXPECT_TRUE(bagCtrl->Queue().empty());
  EXPECT_EQ(itemCtrl->View()->sceneObject()->parent(), bar) << "the view opens inside the in-game screen";
}

TEST_F(Bag, PilesGrowUpToTheirLargestAndASingleItemShowsNoNumber) {
  struct Case {
    int item;
    // badge() gives "" both for a missing slot and for a hidden number, so the slot check after
    // the loop is what proves the item is really there.
    std::vector<std::string> badges;  // after each confirmation
  };
  // Item 2 stacks to 3, so its fourth confirmation still reads "3". Item 1 is no pile: a second
  // copy adds neither a number nor a slot.
  for (const Case& c : {Case{2, {"", "2", "3", "3"}}, Case{1, {"", ""}}}) {
    SCOPED_TRACE(c.item);
    // Only the view is replaced between cases. The controllers stay registered, so a case also
    // relies on them dropping the old view's state.
    newBag();
    for (const std::string& expected : c.badges) {
      confirm(c.item);
      EXPECT_EQ(badge(c.item), expected);
    }
    EXPECT_EQ(slotIds(), Ids{c.item}) << "one slot per item";
  }
}

TEST_F(Bag, ConfirmedItemsCombineWhenEveryIngredientIsThere) {
  struct Case {
    const char* name;
    Ids pickedUp;  // each confirmed before the next is picked up
    Ids shown;
    Ids slots;
  };
  // In the second row 13 waits alone and 11 joins it. Confirming 10 completes combination 100,
  // which queues 12, and confirming 12 beside 13 completes 101, which queues 14. The last row has
  // both items of combination 102, but that record lists two items and only one count.
  const Case cases[] = {
      {"the two halves make the key", {11, 10}, {11, 10, 12}, {12}},
      {"the product combines again", {13, 11, 10}, {13, 11, 10, 12, 14}, {14}},
      {"a missing ingredient combines nothing", {10, 13}, {10, 13}, {10, 13}},
      {"a combination with uneven lists never combines", {2, 20}, {2, 20}, {2, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    newBag();
    // confirm() keeps pressing OK until no view opens, so products queued along the way are
    // confirmed within the same call.
    for (int id : c.pickedUp) confirm(id);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(slotIds(), c.slots);
    EXPECT_TRUE(bagCtrl->Queue().empty());
  }
}

TEST_F(Bag, ConfirmingTheLastIngredientTakesBothOutBeforeTheProductIsShown) {
  confirm(11);
  pickUp(10);
  frame();
  // No frame follows this OK, so the checks below see the bag between the confirmation and the
  // opening of the product's view.
  ok();
  EXPECT_EQ(bagCtrl->Item(10), nullptr);
  EXPECT_EQ(bagCtrl->Item(11), nullptr);
  // An ASSERT, because front() on an empty queue is undefined.
  ASSERT_EQ(bagCtrl->Queue().size(), 1u);
  EXPECT_EQ(bagCtrl->Queue().front().ID, 12);
  frame();
  EXPECT_TRUE(viewOpen()) << "the product opens one frame after the OK";
  ok();
  frame();
  EXPECT_EQ(slotIds(), Ids{12});
}

TEST_F(Bag, DeletionsTakeOneCopyOrTheWholePile) {
  struct Case {
    const char* name;
    int item;
    bool all;
    Ids slots;
    std::string badge;
  };
  // Every row starts from a pile of two. Taking one leaves 2 - 1 = 1 copy, and a single copy shows
  // no number.
  const Case cases[] = {
      {"one of two", 2, false, {2}, ""},
      {"the whole pile", 2, true, {}, ""},
      {"an item the bag does not hold", 1, false, {2}, "2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    newBag();
    confirm(2);
    confirm(2);
    deleteItem(c.item, c.all);
    EXPECT_EQ(slotIds(), c.slots);
    EXPECT_EQ(badge(2), c.badge);
  }
}

// Takes every item dropped on it, and consumes the dragged copy or gives it back.
class Taker : public DropComponent {
 public:
  bool consume = false;
  void OnDrop(DragDataInfo& info) override {
    // The flag is written for both outcomes, so a keeping target clears it explicitly. A drag
    // whose payload is not a bag item is left alone.
    if (BNItemDragDataObject* payload = BNItemDragDataObject::From(info)) payload->IsDelete = consume;
  }
};

using ItemDrags = BagDragPaths;

TEST_P(ItemDrags, ADraggedCopyReturnsOrIsConsumedWhenThePointerLetsGo) {
  enum class During { Nothing, DeleteOne, DeleteAll };
  enum class Onto { Nothing, Keeper, Consumer };
  struct Case {
    const char* name;
    int pile;
    During during;
    Onto onto;
    // True when the pile is 1: with its only copy out, the slot has nothing left to show.
    bool hiddenWhileDragged;
    Ids slotsAfter;
    int pileAfter;
  };
  // Pulling a copy out of a pile of two leaves 1 in the slot. If the target consumes it, 1 stays;
  // if the target keeps nothing, it returns and the pile is 1 + 1 = 2.
  const Case cases[] = {
      {"dropped on nothing: the only copy comes back", 1, During::Nothing, Onto::Nothing, true, {2}, 1},
      {"consumed: the slot goes", 1, During::Nothing, Onto::Consumer, true, {}, 0},
      {"consumed from a pile of two: one stays", 2, During::Nothing, Onto::Consumer, false, {2}, 1},
      {"kept by the target from a pile of two: both are there", 2, During::Nothing, Onto::Keeper, false, {2}, 2},
      {"deleted while dragged: the drop does not restore it", 1, During::DeleteOne, Onto::Nothing, true, {}, 0},
      {"whole pile deleted while dragged", 2, During::DeleteAll, Onto::Nothing, false, {}, 0},
  };
  // One target at the world origin, which is the screen centre, serves all rows. Rows that drop on
  // nothing must therefore miss it.
  engine::SceneObject* targetObject = engine::World::get().createObject("Target");
  targetObject->addComponent<engine::BoxCollider2D>();
  auto* target = targetObject->addComponent<Taker>();
  // 332 pixels from the screen centre, 3.32 world units away from the target.
  const engine::Vec2 kNothing{320, 900};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    newBag();
    for (int i = 0; i < c.pile; ++i) confirm(2);
    target->consume = c.onto == Onto::Consumer;
    BagItem* slot = bagCtrl->Item(2);
    ASSERT_NE(slot, nullptr);

    pullOut(2);
    ASSERT_NE(DragManager::SP().CurrentDrag(), nullptr) << "the slot is pulled out";
    auto* image = dynamic_cast<BNItemDragEntry*>(DragManager::SP().CurrentDrag()->DragEntry.get());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->sceneObject()->parent(), bar) << "drag images live on the in-game bar";
    EXPECT_EQ(image->sceneObject()->rect()->sizeDelta(), (engine::Vec2{128, 128})) << "the icon at its native size";
    EXPECT_EQ(bagCtrl->DragItem(), slot);
    EXPECT_EQ(slot->State(), 1);
    // The pile shrinks when the copy comes out, not when it is dropped.
    EXPECT_EQ(slot->PileNum(), c.pile - 1);
    EXPECT_EQ(!slot->sceneObject()->activeSelf(), c.hiddenWhileDragged);
    EXPECT_FALSE(bagCtrl->View()->ScrollView->dragging()) << "the list lets go when the item comes out";

    // The deletion arrives while one copy is out of the slot. With a pile of one the slot already
    // counts 0, and the later drop must not bring the item back.
    if (c.during != During::Nothing) deleteItem(2, c.during == During::DeleteAll);
    dropAt(c.onto == Onto::Nothing ? kNothing : kScreenCentre);
    // Twenty frames of 0.02 s give the copy 0.4 s to land.
    for (int i = 0; i < 20; ++i) frame();  // a kept copy flies back onto its slot first

    EXPECT_EQ(DragManager::SP().CurrentDrag(), nullptr) << "letting go ends the drag";
    EXPECT_EQ(bagCtrl->DragItem(), nullptr);
    EXPECT_EQ(slotIds(), c.slotsAfter);
    // Rows that expect no slot skip this block; the slotIds() check above covers them.
    if (BagItem* left = bagCtrl->Item(2)) {
      EXPECT_EQ(left->PileNum(), c.pileAfter);
      EXPECT_TRUE(left->sceneObject()->activeSelf());
      if (c.onto != Onto::Consumer) {
        EXPECT_EQ(left->State(), 0);
      }
    }
    EXPECT_EQ(bar->find("DragItem"), nullptr) << "the drag image goes when the drag ends";
  }
}

// At a low frame rate the press and the first move arrive together; the press still lands
// where the pointer went down.
TEST_P(ItemDrags, APressThatMovesInItsFirstFramePullsOutThePressedSlot) {
  confirm(1);
  confirm(13);
  const engine::Vec2 first = slotPoint(1), second = slotPoint(13);
  // With no frame after the press, the move to the second slot is queued into the same frame.
  press(first, 0);
  moveTo(second);  // in the press's frame: the move is seen one frame later
  frame();
  moveTo(second + engine::Vec2{0, 90});
  EXPECT_EQ(bagCtrl->DragItem(), bagCtrl->Item(1));
  release(second);
}

INSTANTIATE_TEST_SUITE_P(Pointers, ItemDrags, ::testing::Values(Pointer::Touch, Pointer::Mouse),
                         [](const auto& tc) { return testsupport::pointerName(tc.param); });

TEST_F(Bag, AnItemWithoutARecordIsNotQueued) {
  engine::LogCapture log;
  pickUp(999);
  // This frame gives the view its chance to open, so finding it closed afterwards means something.
  frame();
  EXPECT_TRUE(log.contains("item 999"));
  EXPECT_TRUE(bagCtrl->Queue().empty());
  EXPECT_FALSE(viewOpen());
  EXPECT_FALSE(bagCtrl->IsShowing());
}

TEST_F(Bag, PostsOfTheWrongShapeChangeNothing) {
  struct Case {
    const OTEventTag* tag;
    OTEventArgs args;
  };
  // A deletion needs an id and then a flag: one row leaves out the flag, another swaps the two.
  // The null BagItem has the right type but names no slot.
  const Case cases[] = {
      {&BNEvent::PickUpItem, {}},
      {&BNEvent::PickUpItem, {std::string("1")}},
      {&BNEvent::DeleteItem, {2}},
      {&BNEvent::DeleteItem, {true, 2}},
      {&BNEvent::BagDragItem, {}},
      {&BNEvent::BagDragItem, {static_cast<BagItem*>(nullptr)}},
      {&BNEvent::BagDragItem, {2}},
      {&BNEvent::BagItemDrop, {1}},
  };
  // Two copies give the badge "2", so a post that wrongly deleted or pulled out a copy would show
  // in the number.
  confirm(2);
  confirm(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag->name() + " with " + std::to_string(c.args.size()) + " argument(s)");
    engine::LogCapture log;
    // The table is const while handlers take their arguments by non-const reference, so each post
    // gets its own copy.
    OTEventArgs args = c.args;
    OTEventManager::SP().ExecuteEvent(*c.tag, args);
    frame();
    EXPECT_TRUE(log.contains("ignored"));
    EXPECT_EQ(slotIds(), Ids{2});
    EXPECT_EQ(badge(2), "2");
    EXPECT_FALSE(viewOpen());
    EXPECT_EQ(bagCtrl->DragItem(), nullptr);
  }
}

TEST_F(Bag, TheBagForgetsEverythingWithItsLevel) {
  confirm(2);
  // No frame follows, so item 1 is still queued when the bag is destroyed. With the drag started
  // next, the bag goes while both are pending.
  pickUp(1);
  ASSERT_NE(bagCtrl->Item(2)->StartDrag(), nullptr);
  engine::destroyImmediate(bag);
  EXPECT_EQ(bagCtrl->View(), nullptr);
  EXPECT_EQ(bagCtrl->DragItem(), nullptr);
  EXPECT_TRUE(bagCtrl->Queue().empty());
  EXPECT_FALSE(bagCtrl->IsShowing());

  // The controller is the same object as before; only the view is new and links itself to it.
  bag = engine::ObjectLoader::instantiate("BagPanel", bar);
  EXPECT_TRUE(slotIds().empty());
  confirm(1);
  EXPECT_EQ(slotIds(), Ids{1}) << "the next level's bag starts empty and works";
}

}  // namespace
}  // namespace bag_test
