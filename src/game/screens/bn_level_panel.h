#pragma once
// Panels that open inside a level (settings, enlarged item, hint, answer) live under the in-game
// bar, or under the lose panel once the bar is gone, so they close with it. Main thread.
#include "core/event_manager.h"
#include "engine/object/transform.h"
#include "ui/ot_ui_view.h"

// A view already placed is activated; a new one asks the open level screen to adopt it
// (BNUI_GameUI_AddChild). When nothing adopts it the UI canvas takes it, so the panel still shows.
void BNShowLevelPanel(OTUIBaseView& view);

// Parents `view` under `root` keeping its local placement (the adopting screen's answer).
void BNAdoptLevelPanel(engine::Transform* root, const OTEventArgs& args);

// The opening animation of a panel's frame: from nothing to full size, overshooting a little.
void BNPopIn(engine::Transform* box);
