/*
 * Registers GuidePanel by name, with OTUIBaseView as its base.
 */
#include "game/screens/guide_panel.h"

OT_REGISTER_CLASS(GuidePanel, "GuidePanel", "OTUIBaseView");
