// Dropping bag items on the scene: which targets take which items, what an accepting drop action
// tells its machine, and what becomes of the dragged copy; the drag image's trigger reactions.
#include <gtest/gtest.h>

#include "audio/ot_audio_manager.h"
#include "bag_drag_fixture.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/fsm/fsm_install.h"
#include "engine/fsm/state_machine_component.h"
#include "engine/physics2d/collider2d.h"
#include "engine/platform/json.h"
#include "engine/platform/log.h"
#include "game/bag/bn_bag_actions.h"
#include "game/bag/bn_item_drag_trigger.h"
#include "game/bag/bn_item_drop.h"
#include "ui/drag_manager.h"

namespace bag_test {
namespace {

using Ids = std::vector<int>;

// Adds state machines to the drag world, so that targets can be built from JSON with a drop action
// in their waiting state. A case confirms an item into the bag, builds a target, drags the item
// onto it through the pointer, and then reads the target's machine and the bag. Targets must be
// built after SetUp, because their machines need the installed state machine support.
class Drops : public BagDragWorld {
 protected:
  void SetUp() override {
    BagDragWorld::SetUp();
    ASSERT_TRUE(engine::installStateMachines());
  }

  // A target named `name` at the screen centre whose machine "Lock" waits in "Locked" with a
  // BNItemDrop (`drop` holds its extra fields) and moves to "Open" on DROPPED; its int variable
  // "got" starts at 0. `moreMachines` are further machines of the object.
  engine::SceneObject* target(const std::string& name, const std::string& drop, const std::string& moreMachines = "") {
    // Extra drop fields are appended after "Event" with a comma added here, and only when there
    // are any. Further machines are pasted straight behind the first one's closing brace, so
    // `moreMachines` has to begin with its own comma.
    std::string json = R"({"name": ")" + name + R"(", "components": [{"type": "BoxCollider2D"}], "stateMachines": [{"name": "Lock",
        "variables": {"got": {"type": "int", "value": 0}},
        "states": [
          {"name": "Locked", "transitions": {"DROPPED": "Open", "LEAVE": "Away"},
           "actions": [{"type": "BNItemDrop", "Event": "DROPPED")" + (drop.empty() ? "" : ", " + drop) + R"(}]},
          {"name": "Open"}, {"name": "Away"}]})" + moreMachines + "]}";
    auto parsed = engine::parseJson(json, "test");
    EXPECT_TRUE(parsed);
    engine::ObjectTemplate t{"test", "test.json", parsed.value()};
    // The template sets no position, so the object stands at the world origin, under the screen
    // centre where dragOntoTarget() lets go.
    auto built = engine::ObjectLoader::instantiate(t);
    EXPECT_TRUE(built) << (built ? "" : built.error());
    frame();  // the machine starts and enters Locked
    return built ? built.value() : nullptr;
  }
  // Looked up by name because an object may carry several machines.
  static engine::StateMachineComponent* lock(engine::SceneObject* o) { return engine::StateMachineComponent::find(o, "Lock"); }

  // Pulls the item's slot out of the bag and lets go over the screen centre, where targets stand.
  void dragOntoTarget(int item) {
    pullOut(item);
    // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
    ASSERT_NE(DragManager::SP().CurrentDrag(), nullptr) << "the slot is pulled out";
    dropAt(kScreenCentre);
    frame();
    EXPECT_EQ(DragManager::SP().CurrentDrag(), nullptr) << "letting go ends the drag";
  }
};

class DropPaths : public Drops, public ::testing::WithParamInterface<Pointer> {
 protected:
  Pointer pointer() const override { return GetParam(); }
};

TEST_P(DropPaths, ATargetTakesOnlyItemsThatNameItAndTellsItsMachine) {
  struct Case {
    const char* name;
    int item;
    std::string targetName;
    std::string drop;  // extra BNItemDrop fields
    bool eventSent;
    int got;           // the receiving variable afterwards
    bool consumed;     // the copy left the bag
    const char* warning;
  };
  // Item 14 names Doorway first and Door second, so the match must go past the first entry. The
  // last two rows differ: a missing machine stops the drop, so no event is sent and the copy is
  // kept, while a missing variable is only logged, and the event and the consumption still happen
  // with "got" left at 0.
  const Case cases[] = {
      {"named target", 12, "Door", R"("fsmName": "Lock", "variableName": "got")", true, 12, true, nullptr},
      {"second of two targets", 14, "Door", R"("fsmName": "Lock", "variableName": "got")", true, 14, true, nullptr},
      {"empty UseTarget", 1, "Door", R"("fsmName": "Lock", "variableName": "got")", false, 0, false, nullptr},
      {"names are case-sensitive", 12, "door", R"("fsmName": "Lock", "variableName": "got")", false, 0, false, nullptr},
      {"kept in the bag", 12, "Door", R"("fsmName": "Lock", "variableName": "got", "isDeleteItem": false)", true, 12,
       false, nullptr},
      {"no receiving machine named", 12, "Door", "", true, 0, true, nullptr},
      {"receiving machine missing", 12, "Door", R"("fsmName": "Nope", "variableName": "got")", false, 0, false,
       "Could not find FSM: Nope"},
      {"variable missing", 12, "Door", R"("fsmName": "Lock", "variableName": "nope")", true, 0, true,
       "Could not find variable: nope"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    newBag();
    confirm(c.item);
    engine::SceneObject* door = target(c.targetName, c.drop);
    ASSERT_NE(door, nullptr);
    // A fresh capture for each row, opened before the drag, so a warning from an earlier row
    // cannot satisfy this one.
    engine::LogCapture log;

    dragOntoTarget(c.item);

    EXPECT_EQ(lock(door)->machine().activeStateName(), c.eventSent ? "Open" : "Locked");
    EXPECT_EQ(lock(door)->findIntVariable("got")->get<int>(), c.got);
    // No wait is needed for a kept copy to land: its slot stays in the bag while the copy is out,
    // so a missing slot means the copy was consumed.
    EXPECT_EQ(bagCtrl->Item(c.item) == nullptr, c.consumed);
    if (c.warning) {
      EXPECT_TRUE(log.contains(c.warning)) << c.warning;
    }
    // Destroyed at once, so the next row's target is the only one under the screen centre.
    engine::destroyImmediate(door);
  }
}

TEST_P(DropPaths, ATargetIsLiveOnlyWhileADropStateIsActive) {
  confirm(12);
  engine::SceneObject* door = target("Door", "");
  auto* drop = door->getComponent<BNItemDropComponent>();
  ASSERT_NE(drop, nullptr);
  // target() has already run the frame in which the machine enters "Locked", so the drop action is
  // active here.
  EXPECT_TRUE(drop->IsRaycastValid());
  // LEAVE leads to "Away", a state without a drop action. Leaving "Locked" must both remove the
  // handler and stop the raycasts.
  lock(door)->machine().sendEvent("LEAVE");
  EXPECT_FALSE(drop->IsRaycastValid()) << "the raycaster no longer reports the door";
  EXPECT_TRUE(drop->OnDropHandle.empty());

  // The door is still under the pointer, yet this has to end like a drop on nothing.
  dragOntoTarget(12);
  for (int i = 0; i < 20; ++i) frame();  // the copy flies back onto its slot
  EXPECT_EQ(lock(door)->machine().activeStateName(), "Away");
  ASSERT_NE(bagCtrl->Item(12), nullptr);
  EXPECT_TRUE(bagCtrl->Item(12)->sceneObject()->activeSelf()) << "the copy comes back";
}

// A copy the bag keeps is seen going back: the icon glides onto its slot, and only when it is
// there does the slot show it again; a drop nothing took also sounds the refusal.
TEST_P(DropPaths, AKeptCopyFliesBackOntoItsSlotAndARefusedOneSoundsWrong) {
  struct Case {
    const char* name;
    bool overDoor;        // over a target that takes the item without consuming it
    bool refusalSound;
  };
  const Case cases[] = {{"dropped on nothing", false, true}, {"taken and kept", true, false}};
  // The refusal is read back from this manager's sound list, so it has to exist before the first
  // drop.
  OTAudioManager& audio = OTAudioManager::Create(bar);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    newBag();
    // The first row builds no door, so letting go at the same point hits nothing.
    confirm(12);
    frame();  // the row places the slot
    engine::SceneObject* door = c.overDoor ? target("Door", R"("isDeleteItem": false)") : nullptr;
    BagItem* slot = bagCtrl->Item(12);
    // Taken while the slot is in place and visible; it is the goal that the flying icon is
    // measured against.
    const engine::Vec3 home = slot->transform()->position();

    dragOntoTarget(12);
    engine::SceneObject* image = bar->find("DragItem");
    ASSERT_NE(image, nullptr) << "the icon is still on its way";
    // Compares two truth values: the row that expects no refusal passes with an empty list as well
    // as with another sound.
    EXPECT_EQ(audio.SoundList() && audio.SoundList()->Name() == "Wrong", c.refusalSound);
    float distance = (image->transform()->position() - home).length();
    // The icon must start well away from its slot, or the shrinking distance below would prove
    // nothing.
    EXPECT_GT(distance, 10);
    int frames = 0;
    // `frames` counts the frames in which the icon was still flying. The frame that removes it
    // breaks out before the count goes up, and the limit of 30 ends the loop if it never lands.
    for (; frames < 30; ++frames) {
      frame();
      // The image pointer may be used only while the bar still has the icon, so this check comes
      // before the distance is read.
      if (!bar->find("DragItem")) break;
      EXPECT_FALSE(slot->sceneObject()->activeSelf()) << "the slot waits for its copy";
      float now = (image->transform()->position() - home).length();
      EXPECT_LT(now, distance) << "frame " << frames;
      distance = now;
    }
    // Between 5 and 20 frames of 0.02 s, a flight of about 0.1 to 0.4 s.
    EXPECT_GE(frames, 5) << "a glide, not a jump";
    EXPECT_LE(frames, 20);
    EXPECT_EQ(bar->find("DragItem"), nullptr);
    EXPECT_TRUE(slot->sceneObject()->activeSelf());
    EXPECT_EQ(slot->PileNum(), 1);
    EXPECT_EQ(bagCtrl->DragItem(), nullptr);
    if (door) engine::destroyImmediate(door);
    // Clears the refusal of the first row; otherwise it could still be listed when the second row
    // expects none.
    audio.StopAllSound();
    audio.Update();
  }
}

// Pulling out the next copy while one is still flying back: the flying one lands first, so the
// bag counts both right.
TEST_P(DropPaths, ADragStartedWhileACopyFliesBackLandsItFirst) {
  confirm(2);
  confirm(2);
  // A pile of two keeps its slot visible with one copy out, so the slot can be grabbed again while
  // the first copy is flying.
  dragOntoTarget(2);
  ASSERT_NE(bar->find("DragItem"), nullptr);
  BagItem* slot = bagCtrl->Item(2);
  EXPECT_EQ(slot->PileNum(), 1);

  pullOut(2);
  // The pile was 1 with the first copy in the air. Its landing makes 2, and the new drag takes one
  // out again.
  EXPECT_EQ(slot->PileNum(), 1) << "one came back, one went out";
  EXPECT_EQ(bagCtrl->DragItem(), slot);
  dropAt(kScreenCentre);
  for (int i = 0; i < 30; ++i) frame();
  // The second copy has landed too, so the pile is back at 1 + 1 = 2.
  EXPECT_EQ(slot->PileNum(), 2);
  EXPECT_EQ(bagCtrl->DragItem(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Pointers, DropPaths, ::testing::Values(Pointer::Touch, Pointer::Mouse),
                         [](const auto& tc) { return testsupport::pointerName(tc.param); });

TEST_F(Drops, TwoDropStatesOnOneObjectBothRunAndTheTargetStaysLiveUntilBothLeft) {
  confirm(12);
  // The second machine handles the same LEAVE event, but each machine is sent it separately, so
  // the two drop states can be left one at a time.
  engine::SceneObject* door = target("Door", "", R"(, {"name": "Other", "states": [
      {"name": "Wait", "transitions": {"LEAVE": "Away"},
       "actions": [{"type": "BNItemDrop", "isDeleteItem": false, "Event": "X"}]},
      {"name": "Away"}]})");
  auto* drop = door->getComponent<BNItemDropComponent>();
  // Both actions share the one drop component of the object and add a handler each.
  ASSERT_EQ(drop->OnDropHandle.size(), 2u);
  lock(door)->machine().sendEvent("LEAVE");
  EXPECT_TRUE(drop->IsRaycastValid()) << "the other drop state still takes items";
  engine::StateMachineComponent::find(door, "Other")->machine().sendEvent("LEAVE");
  EXPECT_FALSE(drop->IsRaycastValid());
}

TEST_F(Drops, AnAbandonedDragRemovesTheImageWithoutTellingTheBag) {
  confirm(12);
  // The drag is handed straight to the manager without a pointer, so nothing but ForceDestroy()
  // can end it.
  DragManager::SP().StartDrag(bagCtrl->Item(12)->StartDrag());
  DragManager::SP().ForceDestroy();
  frame();
  EXPECT_EQ(bar->find("DragItem"), nullptr);
  ASSERT_NE(bagCtrl->Item(12), nullptr);
  // The copy was taken off the pile when the drag began, 1 - 1 = 0, and abandoning the drag does
  // not put it back.
  EXPECT_EQ(bagCtrl->Item(12)->PileNum(), 0) << "the bag keeps the reduced pile: the level is over";
}

TEST_F(Drops, PickUpAndDeleteActionsPostToTheBag) {
  engine::SceneObject* thing = engine::World::get().createObject("Thing");
  // The action runs outside a state machine: its fields are filled in by hand and onEnter() is
  // called directly, after which it must already be finished.
  BNPickUpItem pick;
  pick.ItemID = engine::FsmInt(2);
  pick.IsExecute = engine::FsmBool(true);
  pick.onEnter();
  EXPECT_TRUE(pick.finished());
  // The posted pick-up goes through the queue and the enlarged view like any other, so the item
  // joins the bag only once confirmed.
  confirmAll();
  EXPECT_EQ(slotIds(), Ids{2});
  EXPECT_EQ(thing->getComponent<OTEventTriggerListener>(), nullptr) << "an executed pick-up needs no tap";

  BNDeleteBagItem del;
  del.itemID = engine::FsmInt(2);
  del.deleteAll = engine::FsmBool(true);
  // The deletion takes effect during the call; the bag is checked without a frame in between.
  del.onEnter();
  EXPECT_TRUE(del.finished());
  EXPECT_TRUE(slotIds().empty());
}

TEST_F(Drops, APickUpOnTapListensOnlyWhileItsStateIsActive) {
  std::string json = R"({"name": "Handle", "stateMachines": [{"name": "Take", "states": [
      {"name": "Wait", "transitions": {"PICKED": "Taken"},
       "actions": [{"type": "BNPickUpItem", "ItemID": 1, "IsExecute": false, "PickUpEvent": "PICKED"}]},
      {"name": "Taken"}]}]})";
  auto parsed = engine::parseJson(json, "test");
  engine::ObjectTemplate t{"test", "test.json", parsed.value()};
  engine::SceneObject* handle = engine::ObjectLoader::instantiate(t).value();
  // The machine starts in this frame, and entering "Wait" is what puts the tap listener on the
  // object.
  frame();
  auto* listener = handle->getComponent<OTEventTriggerListener>();
  ASSERT_NE(listener, nullptr);
  EXPECT_TRUE(listener->IsRaycastValid());
  ASSERT_EQ(listener->OnClick.size(), 1u);

  engine::PointerEventData click;
  // The click is delivered by hand, so the object needs no collider and no raycast. The pick-up
  // event changes the state within this call.
  listener->onPointerClick(click);
  EXPECT_EQ(engine::StateMachineComponent::find(handle)->machine().activeStateName(), "Taken");
  EXPECT_FALSE(listener->IsRaycastValid()) << "the object stops taking taps";
  EXPECT_TRUE(listener->OnClick.empty());
  confirmAll();
  EXPECT_EQ(slotIds(), Ids{1});
}

TEST_F(Drops, TheDragImagePlaysItsTriggerAnimationsOnTheFirstEnterAndTheLastExit) {
  // A copy of the record, so the triggers added here do not reach the shared item table.
  BagItemVo vo = *BagItemVoCfgMgr::SP().GetConfig(14);
  vo.Triggers = {"Dark", "Cold"};
  engine::SceneObject* image = engine::World::get().createObject("Image");
  auto* animator = image->addComponent<engine::Animator>();
  // The clips are empty because only the name of the current state is checked.
  for (const char* state : {"Idle", "Glow", "Dim"}) animator->addState(state, std::make_shared<engine::AnimationClip>());
  auto* trigger = image->addComponent<BNItemDragTriggerAnimate>();
  trigger->EnterAnimateName = "Glow";
  trigger->ExitAnimateName = "Dim";
  trigger->SetBagItemVo(vo);
  // Areas are matched by object name: "Dark" and "Cold" are in the item's triggers, "Other" is
  // not.
  auto area = [](const char* name) { return engine::World::get().createObject(name)->addComponent<engine::BoxCollider2D>(); };
  engine::BoxCollider2D* dark = area("Dark");
  engine::BoxCollider2D* cold = area("Cold");
  engine::BoxCollider2D* other = area("Other");

  struct Step {
    engine::Collider2D* area;
    bool enter;
    const char* played;  // "Idle": nothing played
  };
  // Matching areas entered go 0, 1, 2, then 1, 0: only the step from 0 to 1 plays "Glow" and only
  // the step from 1 to 0 plays "Dim". The second exit from "Cold" has no enter to pair with and
  // must not disturb the count, which the final enter proves by playing "Glow" again.
  for (Step s : {Step{other, true, "Idle"}, Step{dark, true, "Glow"}, Step{cold, true, "Idle"},
                 Step{dark, false, "Idle"}, Step{cold, false, "Dim"}, Step{cold, false, "Idle"},
                 Step{dark, true, "Glow"}}) {
    SCOPED_TRACE(s.area->sceneObject()->name() + (s.enter ? " enter" : " exit"));
    // Back to "Idle" before each step, so finding "Idle" afterwards means that the step played
    // nothing.
    animator->play("Idle");
    if (s.enter) trigger->onTriggerEnter2D(*s.area);
    else trigger->onTriggerExit2D(*s.area);
    EXPECT_EQ(animator->currentStateInfo().name, s.played);
  }
}

}  // namespace
}  // namespace bag_test
