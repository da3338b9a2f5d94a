#pragma once
// One slot of the bag: the item's icon and, for a pile of more than one, its count. As the drag
// source of the slot it creates the drag image (the item's own template or "DragItem") under
// the in-game bar and hands the drag to the drag manager; the bag controller hears of it through
// BagDragItem and takes the dragged copy off the pile. Main thread.
#include <string>

#include "data/bag_item_cfg.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/object/component.h"
#include "engine/object/registry.h"
#include "ui/drag_manager.h"

class BagItem : public engine::Behaviour, public IDrag {
 public:
  // The standard drag image template.
  static inline const std::string DragItemTemplatePath = "DragItem";

  // Takes the record (a copy), shows its icon and starts a pile of one.
  void Init(const BagItemVo& vo);

  int PileNum() const { return m_PileNum; }
  // Stores the count (never below 0); the number shows only for piles of two or more.
  void PileNum(int value);
  // 0 while the slot's item rests in the bag, 1 once a copy was taken out by a drag.
  int State() const { return m_State; }
  void State(int value) { m_State = value; }
  int ID() const { return m_Vo.ID; }
  const BagItemVo& Vo() const { return m_Vo; }

  // Destroys the slot's scene object (at the end of the frame).
  void Destroy();

  // Creates the drag image and the drag data; null (logged) when the drag image cannot be made.
  DragDataInfoPtr StartDrag() override;

  static void reflect(engine::ClassBuilder<BagItem>& b) {
    b.field("m_Image", &BagItem::m_Image).field("m_NumTxt", &BagItem::m_NumTxt);
  }

 private:
  engine::Ref<engine::Image> m_Image;
  engine::Ref<engine::Text> m_NumTxt;
  BagItemVo m_Vo;
  int m_PileNum = 0;
  int m_State = 0;
};
