#pragma once
// The payload of a bag drag: a copy of the dragged item's record and whether the bag is to
// consume the dragged copy when the drag ends. Only an accepting drop action sets IsDelete.
#include "data/bag_item_cfg.h"
#include "ui/drag_manager.h"

class BNItemDragDataObject {
 public:
  BagItemVo Vo;
  bool IsDelete = false;

  // The payload of a drag, or nullptr when the drag carries something else. It lives in the
  // drag's Data, so the pointer is valid as long as the drag data is.
  static BNItemDragDataObject* From(DragDataInfo& dragDataInfo) {
    return std::any_cast<BNItemDragDataObject>(&dragDataInfo.Data);
  }
};
