#pragma once
// How the screen maps onto the design resolution: which side is matched, how many reference
// units one screen pixel covers, and the orthographic size every main camera gets.
#include "core/director/ot_engine_config.h"
#include "engine/platform/math.h"

struct OTScreenAdaptation {
  float MatchWidthOrHeight = 0;  // 0: match the width, 1: match the height
  float UIScale = 1;             // reference units per screen pixel
  float CameraSize = 5.68f;      // half the visible height, world units (100 pixels a unit)
};

// For a screen of `width` x `height` pixels. FixHeight matches the height unless the screen is
// too narrow for the design width; FixWidth matches the width unless the screen is too wide.
// (The FixWidth test divides the reference width by the aspect and compares strictly, the
// FixHeight test allows equality; stored layouts were tuned against exactly these rules.)
OTScreenAdaptation OTCalculateScreenAdaptation(float width, float height, engine::Vec2 reference,
                                               ScreenAdaptationEnum mode);
