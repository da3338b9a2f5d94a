#pragma once
// What the win and lose panels share: opening (result picture, the rectangle advertisement in
// the panel's slot instead of the banner, the result sound) and closing at the end of the frame
// from the director's persistent root, so the close survives the scene load the button asked for.
// Main thread.
#include <memory>

#include "engine/canvas/image.h"
#include "engine/object/object.h"
#include "engine/object/transform.h"
#include "engine/sound/audio_clip.h"
#include "ui/ot_ui_ctrl.h"

// Shows `tagImg` with the sprite handed over as user data (hidden without one, and the box it
// stands in closes up by its height), swaps the banner for the rectangle advertisement at
// `adsBox`, plays `clip` once and clears the user data.
void BNShowResultPanel(OTUIBaseCtrl& ctrl, engine::Image* tagImg, engine::Transform* adsBox,
                       const std::shared_ptr<engine::AudioClip>& clip);
// The rectangle advertisement at the world position of `adsBox`, seen through the main camera.
void BNShowRectAds(engine::Transform* adsBox);
// Destroys the UI `uiId` at the end of the current frame.
void BNDelayClose(int uiId);
