#pragma once
// Components of the widgets sample scene: list items that can be dragged out onto a target, the
// drag visual they make, a target that takes only the items it names, and a switch that shows an
// object when an event calls it. They stand in for the game's bag and item targets so that the
// UI pieces can be played and checked on their own. Main thread.
#include <string>
#include <vector>

#include "engine/object/registry.h"
#include "engine/object/scene_object.h"
#include "ui/drag_components.h"
#include "ui/drag_manager.h"

// Shows `target` when Show is called (bound to button clicks and page changes in data).
class OTSampleSwitch : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> target;
  void Show() {
    if (target) target->setActive(true);
  }
  static void reflect(engine::ClassBuilder<OTSampleSwitch>& b) {
    b.field("target", &OTSampleSwitch::target).method("Show", &OTSampleSwitch::Show);
  }
};

// A list item: dragging it out makes a copy of its image under `dragLayer` that follows the
// finger; the payload is the item's name.
class OTSampleDragItem : public engine::Behaviour, public IDrag {
 public:
  engine::Ref<engine::SceneObject> dragLayer;
  DragDataInfoPtr StartDrag() override;
  // Back in the list (refused) or gone from it (accepted).
  void Return(bool accepted);
  static void reflect(engine::ClassBuilder<OTSampleDragItem>& b) {
    b.field("dragLayer", &OTSampleDragItem::dragLayer);
  }

 protected:
  void awake() override;
};

class OTSampleDragEntry : public UIDragEntry {
 public:
  engine::Ref<OTSampleDragItem> source;
  void OnDrop(bool isDrop, DragDataInfo& dragDataInfo) override;
  void ForceDestroy() override;
};

// Takes the items named in `accepts`; shows `accepted` when one is dropped and `refused` when
// another one is.
class OTSampleDropTarget : public DropComponent {
 public:
  std::vector<std::string> accepts;
  engine::Ref<engine::SceneObject> accepted;
  engine::Ref<engine::SceneObject> refused;
  bool DropJudge(DragDataInfo& dragDataInfo) override;
  void OnDrop(DragDataInfo& dragDataInfo) override;
  static void reflect(engine::ClassBuilder<OTSampleDropTarget>& b) {
    b.field("accepts", &OTSampleDropTarget::accepts)
        .field("accepted", &OTSampleDropTarget::accepted)
        .field("refused", &OTSampleDropTarget::refused);
  }
};
