#include "game/bag/bag_item_panel.h"

#include "core/event_manager.h"
#include "game/screens/bn_level_panel.h"

OT_REGISTER_CLASS(BagItemPanel, "BagItemPanel", "OTUIBaseView");

void BagItemPanel::Show() { BNShowLevelPanel(*this); }
