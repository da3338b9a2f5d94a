#pragma once
// The bag's view: the scrolling strip of slots at the bottom of a level. It sits ready-made in
// the in-game bar's template and reaches its controller through OTUILink (UI id BagPanel); it is
// destroyed with the level. Main thread.
#include <memory>

#include "engine/canvas/scroll_rect.h"
#include "engine/object/registry.h"
#include "engine/scene/object_loader.h"
#include "engine/scene/resource_field.h"
#include "ui/ot_ui_view.h"

class BagPanel : public OTUIBaseView {
 public:
  // The slot template; its root carries a BagItem.
  std::shared_ptr<engine::ObjectTemplate> BagItemTemplate;
  // The list the slots are created in (under its content object).
  engine::Ref<engine::ScrollRect> ScrollView;

  static void reflect(engine::ClassBuilder<BagPanel>& b) {
    b.field("BagItemTemplate", &BagPanel::BagItemTemplate).field("ScrollView", &BagPanel::ScrollView);
  }
};
