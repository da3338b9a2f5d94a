/*
 * Leaves showing to BNShowLevelPanel, which works on this view in place.
 */
#include "game/bag/bag_item_panel.h"

#include "core/event_manager.h"
#include "game/screens/bn_level_panel.h"

void BagItemPanel::Show() { BNShowLevelPanel(*this); }
