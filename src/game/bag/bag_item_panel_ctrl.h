#pragma once
// The controller of the enlarged item view. The bag hands it the record to show (UIUserData)
// before each UIShow; OK puts the item into the bag (BagAddItem) and hides the view. Main thread.
#include "data/bag_item_cfg.h"
#include "game/bag/bag_item_panel.h"
#include "ui/ot_ui_ctrl.h"

class BagItemPanelCtrl : public OTUICtrlTemplate<BagItemPanel> {
 public:
  using OTUICtrlTemplate::OTUICtrlTemplate;

  // The user data as an item record; nullptr when it is something else or nothing.
  const BagItemVo* otherData() const { return std::any_cast<BagItemVo>(&UserData()); }

  // OK: the confirmation sound, BagAddItem, then hide.
  void onClickBtn();

 protected:
  void created() override;
  // Sound, the item's icon, the frame popping in; then the user data is cleared.
  void showed() override;
};
