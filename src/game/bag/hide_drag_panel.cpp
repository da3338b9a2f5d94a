#include "game/bag/hide_drag_panel.h"

#include "engine/object/scene_object.h"
#include "game/bag/bag_panel_ctrl.h"
#include "ui/ot_ui_manager.h"
#include "ui/ui_config.h"

namespace {

// The background of the bag of the scene, if a bag is linked.
engine::SceneObject* bagBackground() {
  auto* ctrl = dynamic_cast<BagPanelCtrl*>(OTUIMananger::SP().GetUICtrl(BNUIConfig::BagPanel));
  BagPanel* view = ctrl ? ctrl->View() : nullptr;
  return view ? view->sceneObject()->find("BG") : nullptr;
}

}  // namespace

void HideDragPanel::HideBagBG() { SetBagBackgroundActive(false); }

void HideDragPanel::ShowBagBG() { SetBagBackgroundActive(true); }

void HideDragPanel::SetBagBackgroundActive(bool active) {
  if (engine::SceneObject* bg = bagBackground()) bg->setActive(active);
}
