/*
 * Picks the side to match, then derives the UI scale and camera size from it.
 */
#include "core/director/ot_screen_adaptation.h"

OTScreenAdaptation OTCalculateScreenAdaptation(float width, float height, engine::Vec2 reference,
                                               ScreenAdaptationEnum mode) {
  // FixHeight example: reference 640 x 1136 on 1080 x 1920 gives 1136 / 1.778 = 639 < 640, so the
  // width is matched.
  const float aspect = height / width;
  const float refW = reference.x, refH = reference.y;
  OTScreenAdaptation a;
  if (mode == ScreenAdaptationEnum::FixHeight)
    a.MatchWidthOrHeight = refH / aspect >= refW ? 1.0f : 0.0f;
  else
    a.MatchWidthOrHeight = refW / aspect > refH ? 1.0f : 0.0f;
  float size = 0;
  if (a.MatchWidthOrHeight == 0) {
    a.UIScale = refW / width;
    size = aspect * refW;
  } else {
    a.UIScale = refH / height;
    size = refH;
  }
  a.CameraSize = size / 200;
  return a;
}
