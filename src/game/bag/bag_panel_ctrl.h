#pragma once
// The bag's controller. Items reported picked up wait in a queue; the head of the queue is shown
// enlarged (BagItemPanel) one frame after the previous one was confirmed, and OK moves it into
// the bag: a new slot after the existing ones, or one more on its slot's pile (up to the item's
// largest pile; copies beyond it, and second copies of items that do not stack, are dropped).
// A confirmed item may complete a combination: its ingredients are taken out of the bag and the
// product joins the queue. Drags take one copy off a slot (a slot whose last copy is dragged
// hides) and give it back or consume it when the drag ends; state machines delete copies, also
// the one being dragged. Nothing is saved: slots, queue and drag belong to the level's bag view.
//
// Created once at start-up; its event registrations last for the whole run. Main thread.
#include <deque>
#include <map>
#include <string>

#include "core/event_manager.h"
#include "data/bag_item_cfg.h"
#include "engine/runtime/routine.h"
#include "game/bag/bag_item.h"
#include "game/bag/bag_panel.h"
#include "ui/ot_ui_ctrl.h"

class BagPanelCtrl : public OTUICtrlTemplate<BagPanel> {
 public:
  explicit BagPanelCtrl(OTUIVo vo);
  ~BagPanelCtrl() override;

  // [int itemID]: queues a copy of the item's record; starts showing when nothing is shown.
  void onPickUpItem(const std::string& tag, OTEventArgs& args);
  // []: the head of the queue was confirmed.
  void onBagAddItem(const std::string& tag, OTEventArgs& args);
  // [int itemID, bool deleteAll]
  void onDeleteItem(const std::string& tag, OTEventArgs& args);
  // [BagItem*]: a copy of that slot is being dragged.
  void onBagDragItem(const std::string& tag, OTEventArgs& args);
  // [bool isDelete]: the drag ended; consume the dragged copy or give it back.
  void onBagItemDrop(const std::string& tag, OTEventArgs& args);

  // Tries the combination `vo` names; with every ingredient present in the needed numbers they
  // are taken out and the product is queued.
  void combineItem(const BagItemVo& vo);
  // Removes the slot when its pile is empty.
  void deleteItem(BagItem* slot);
  // One frame later, shows the next queued item or ends the showing.
  engine::Routine checkItemQueue();
  void showItemPanel();

  // Inspection (tests, tools).
  BagItem* Item(int itemID) const;
  // Live slots in the order they appear in the bag.
  std::vector<BagItem*> Slots() const;
  const std::deque<BagItemVo>& Queue() const { return m_queue; }
  BagItem* DragItem() const { return m_DragItem.get(); }
  bool IsShowing() const { return m_IsShowing; }

 protected:
  void destoryed() override;

 private:
  void enqueue(int itemID, const char* why);
  void addToBag(const BagItemVo& vo);
  void removeSlot(BagItem* slot);
  void startQueueCheck();

  std::map<int, engine::Ref<BagItem>> m_Items;
  std::deque<BagItemVo> m_queue;  // first in, first out
  engine::Ref<BagItem> m_DragItem;
  bool m_IsShowing = false;
  engine::RoutineHandle m_queueCheck;  // the check waiting for the next frame, if any
};
