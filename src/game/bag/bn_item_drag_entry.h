#pragma once
// The drag image of a bag item: it shows the item's icon at its native size, follows the pointer
// inside the in-game bar (UIDragEntry) and, when the finger lifts, tells the bag whether the
// dragged copy is consumed (BagItemDrop with the payload's IsDelete) before it removes itself.
// An abandoned drag removes the image without telling the bag. Main thread.
#include "ui/drag_components.h"

class BNItemDragEntry : public UIDragEntry {
 public:
  // `data` is the dragged item's BagItemVo.
  void BeginDrag(const std::any& data) override;
  // Posts BagItemDrop with IsDelete of the payload (whether a target accepted is not consulted:
  // an accepting target that does not consume leaves IsDelete false) and destroys the image.
  void OnDrop(bool isDrop, DragDataInfo& dragDataInfo) override;
  void ForceDestroy() override;

  static void reflect(engine::ClassBuilder<BNItemDragEntry>&) {}
};
