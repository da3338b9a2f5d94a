/*
 * Registers the bag's view class by name, with OTUIBaseView as its base.
 */
#include "game/bag/bag_panel.h"

OT_REGISTER_CLASS(BagPanel, "BagPanel", "OTUIBaseView");
