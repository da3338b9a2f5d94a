/*
 * Runs the bag: picked-up items wait in a queue, are shown one at a time in the enlarged view, and
 * enter a slot only when the player confirms. A confirmation moves the head of the queue into the
 * bag, tries its combination and schedules the next check a frame later; a combined item goes
 * through the same queue. m_Items maps an item ID to its one slot, and m_DragItem remembers the
 * slot whose copy is out until a drop or a delete settles it.
 */
#include "game/bag/bag_panel_ctrl.h"

#include <map>

#include "engine/object/scene_object.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/scene/object_loader.h"
#include "game/common/bn_event.h"
#include "ui/ot_ui_event.h"
#include "ui/ui_config.h"

namespace {

void warn(const std::string& message) { engine::log::warning("BagPanel: " + message); }

}  // namespace

// The handlers are registered with this as their owner, which lets the destructor remove them in
// one call.
BagPanelCtrl::BagPanelCtrl(OTUIVo vo) : OTUICtrlTemplate(std::move(vo)) {
  OTEventManager& bus = OTEventManager::SP();
  bus.AddEvent(BNEvent::PickUpItem, OTBind(this, &BagPanelCtrl::onPickUpItem), this);
  bus.AddEvent(BNEvent::BagAddItem, OTBind(this, &BagPanelCtrl::onBagAddItem), this);
  bus.AddEvent(BNEvent::DeleteItem, OTBind(this, &BagPanelCtrl::onDeleteItem), this);
  bus.AddEvent(BNEvent::BagDragItem, OTBind(this, &BagPanelCtrl::onBagDragItem), this);
  bus.AddEvent(BNEvent::BagItemDrop, OTBind(this, &BagPanelCtrl::onBagItemDrop), this);
}

BagPanelCtrl::~BagPanelCtrl() { OTEventManager::SP().RemoveAllEvent(this); }

BagItem* BagPanelCtrl::Item(int itemID) const {
  auto it = m_Items.find(itemID);
  return it == m_Items.end() ? nullptr : it->second.get();
}

std::vector<BagItem*> BagPanelCtrl::Slots() const {
  std::vector<BagItem*> slots;
  BagPanel* view = m_view.get();
  engine::UIRect* content = view && view->ScrollView ? view->ScrollView->content() : nullptr;
  if (!content) return slots;
  engine::SceneObject* list = content->sceneObject();
  for (std::size_t i = 0; i < list->childCount(); ++i) {
    BagItem* slot = list->child(i)->getComponent<BagItem>();
    // Slots taken out of the bag are still children until the end of the frame.
    if (slot && Item(slot->ID()) == slot) slots.push_back(slot);
  }
  return slots;
}

// An unknown ID is logged and leaves the queue as it was; the second argument only words that
// message.
void BagPanelCtrl::enqueue(int itemID, const char* why) {
  const BagItemVo* record = BagItemVoCfgMgr::SP().GetConfig(itemID);
  if (!record) {
    warn("item " + std::to_string(itemID) + " (" + why + ") is not in Configs/BagItemCfg; it is not added");
    return;
  }
  m_queue.push_back(record->Clone());
}

void BagPanelCtrl::startQueueCheck() {
  BagPanel* view = m_view.get();
  if (!view) {
    warn("there is no bag in this scene; queued items wait for one");
    return;
  }
  m_queueCheck = engine::startRoutine(view, checkItemQueue(), "checkItemQueue");
}

void BagPanelCtrl::onPickUpItem(const std::string&, OTEventArgs& args) {
  const int* itemID = OTEventArg<int>(args, 0);
  if (!itemID) return warn("PickUpItem expects [int itemID]; ignored");
  enqueue(*itemID, "picked up");
  // Several pick-ups in one frame share one check, so the view opens once for the head.
  if (!m_IsShowing && !engine::Routines::get().isRunning(m_queueCheck)) startQueueCheck();
}

// The wait lets further pick-ups of this frame join the queue, and lets the hide of a confirmed
// view go out before the next show.
engine::Routine BagPanelCtrl::checkItemQueue() {
  co_await engine::waitNextFrame();
  showItemPanel();
}

// The head stays queued while it is shown; onBagAddItem takes it out. m_IsShowing stays true
// between two items and falls here only when the queue is empty, so a pick-up meanwhile just joins
// the queue.
void BagPanelCtrl::showItemPanel() {
  if (m_queue.empty()) {
    m_IsShowing = false;
    return;
  }
  m_IsShowing = true;
  // The record goes first, since the view reads it as soon as it is shown.
  OTEventManager::SP().ExecuteEvent(OTUIEvent::UIUserData, OTEventArgs{BNUIConfig::BagItemPanel, m_queue.front()});
  OTPostUIEvent(OTUIEvent::UIShow, BNUIConfig::BagItemPanel);
}

void BagPanelCtrl::onBagAddItem(const std::string&, OTEventArgs&) {
  if (m_queue.empty()) return;
  // Moved out before the pop destroys the queue's element; the record is still needed below.
  BagItemVo vo = std::move(m_queue.front());
  m_queue.pop_front();
  addToBag(vo);
  // Comes after addToBag, so the copy just added counts as an ingredient.
  if (vo.IsCanCombine) combineItem(vo);
  startQueueCheck();
}

void BagPanelCtrl::addToBag(const BagItemVo& vo) {
  // With NumPile 5, a stacking pile of 4 grows to 5, and a pile of 5 stays because 6 <= 5 fails.
  if (BagItem* slot = Item(vo.ID)) {
    // A copy beyond the largest pile, or a second copy of an item that does not stack, is dropped.
    if (vo.IsPile && slot->PileNum() + 1 <= vo.NumPile) slot->PileNum(slot->PileNum() + 1);
    return;
  }
  BagPanel* view = m_view.get();
  engine::UIRect* content = view && view->ScrollView ? view->ScrollView->content() : nullptr;
  if (!content || !view->BagItemTemplate) {
    warn("the bag view has no ScrollView content or no BagItemTemplate; item " + std::to_string(vo.ID) +
         " is not shown");
    return;
  }
  // Built under the content, after the slots already there, at the template's local position.
  auto made = engine::ObjectLoader::instantiate(*view->BagItemTemplate, content->sceneObject());
  if (!made) {
    engine::log::error(made.error());
    return;
  }
  BagItem* slot = made.value()->getComponent<BagItem>();
  if (!slot) {
    warn("the slot template " + view->BagItemTemplate->path + " has no BagItem on its root");
    engine::destroyImmediate(made.value());
    return;
  }
  slot->Init(vo);
  m_Items[vo.ID] = slot;
}

// Checks all ingredients before taking any, so a combination that falls short changes nothing.
void BagPanelCtrl::combineItem(const BagItemVo& vo) {
  const BagItemCombineVo* combine = BagItemCombineVoCfgMgr::SP().GetConfig(vo.CombineItemID);
  if (!combine) {
    return warn("item " + std::to_string(vo.ID) + " names combination " + std::to_string(vo.CombineItemID) +
                ", which is not in Configs/BagItemCombineCfg");
  }
  if (combine->Items.size() != combine->ItemNums.size()) {
    return warn("combination " + std::to_string(combine->ID) + " lists " + std::to_string(combine->Items.size()) +
                " items but " + std::to_string(combine->ItemNums.size()) + " counts; it never combines");
  }
  // An ingredient listed twice needs both counts from its one slot.
  std::map<int, int> needed;
  // Items {7, 7} with counts {1, 2} give needed[7] = 3; a pile of 3 passes, then the loop below
  // takes it to 1 and to 0.
  for (std::size_t i = combine->Items.size(); i-- > 0;) needed[combine->Items[i]] += combine->ItemNums[i];
  for (const auto& [itemID, count] : needed) {
    BagItem* slot = Item(itemID);
    if (!slot || slot->PileNum() < count) return;
  }
  for (std::size_t i = combine->Items.size(); i-- > 0;) {
    BagItem* slot = Item(combine->Items[i]);
    if (!slot) continue;
    slot->PileNum(slot->PileNum() - combine->ItemNums[i]);
    if (slot->PileNum() == 0) removeSlot(slot);
  }
  // Behind anything already waiting; confirmed like a picked-up item, so it may combine further.
  enqueue(combine->ItemID, "made by a combination");
}

// The map entry goes at once while the object lasts until the end of the frame, so the same ID can
// get a new slot in between. The comparison spares an entry that already points to another slot.
void BagPanelCtrl::removeSlot(BagItem* slot) {
  auto it = m_Items.find(slot->ID());
  if (it != m_Items.end() && it->second == slot) m_Items.erase(it);
  slot->Destroy();
}

void BagPanelCtrl::deleteItem(BagItem* slot) {
  if (slot && slot->PileNum() == 0) removeSlot(slot);
}

void BagPanelCtrl::onDeleteItem(const std::string&, OTEventArgs& args) {
  const int* itemID = OTEventArg<int>(args, 0);
  const bool* deleteAll = OTEventArg<bool>(args, 1);
  if (!itemID || !deleteAll) return warn("DeleteItem expects [int itemID, bool deleteAll]; ignored");
  BagItem* slot = Item(*itemID);
  if (!slot) return;
  bool isDragged = m_DragItem == slot;
  if (*deleteAll) {
    slot->PileNum(0);
    // Forgotten here, so a drop that follows finds no slot to give the copy back to.
    if (isDragged) m_DragItem = nullptr;
  } else if (isDragged) {
    // The dragged copy already left the pile when the drag began; deleting consumes it.
    m_DragItem = nullptr;
  } else {
    slot->PileNum(slot->PileNum() - 1);
  }
  deleteItem(slot);
}

// From a pile of 3, 2 remain and the slot stays visible. From a pile of 1, 0 remain and the slot
// hides, but it stays in m_Items so the copy can come back.
void BagPanelCtrl::onBagDragItem(const std::string&, OTEventArgs& args) {
  BagItem* const* dragged = OTEventArg<BagItem*>(args, 0);
  if (!dragged || !*dragged) return warn("BagDragItem expects [BagItem*]; ignored");
  BagItem* slot = *dragged;
  m_DragItem = slot;
  slot->PileNum(slot->PileNum() - 1);
  slot->State(1);
  // The slot of the last copy hides from the list while that copy is away.
  if (slot->PileNum() == 0) slot->sceneObject()->setActive(false);
}

// A deleting drop leaves the count alone, since the drag already took the copy, and removes the
// slot only at 0. Otherwise the copy returns: 0 becomes 1 and the slot shows again.
void BagPanelCtrl::onBagItemDrop(const std::string&, OTEventArgs& args) {
  const bool* isDelete = OTEventArg<bool>(args, 0);
  if (!isDelete) return warn("BagItemDrop expects [bool isDelete]; ignored");
  if (*isDelete) {
    deleteItem(m_DragItem.get());
  } else if (BagItem* slot = m_DragItem.get()) {
    slot->PileNum(slot->PileNum() + 1);
    slot->sceneObject()->setActive(true);
    slot->State(0);
  }
  m_DragItem = nullptr;
}

// Clears what belongs to the view that is going; the event handlers stay registered until the
// destructor, so the controller can serve a later bag.
void BagPanelCtrl::destoryed() {
  OTUICtrlTemplate::destoryed();
  m_DragItem = nullptr;
  m_IsShowing = false;
  // The check ran on the view that is going; the next bag starts its own.
  engine::Routines::get().stop(m_queueCheck);
  m_queueCheck = {};
  m_Items.clear();
  m_queue.clear();
}
