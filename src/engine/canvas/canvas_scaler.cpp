/*
 * Turns a screen size into a canvas scale factor.
 */
#include "engine/canvas/canvas_scaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::computeScaleFactor(float w, float h) const {
  if (mode_ == ScaleMode::ConstantPixelSize || reference_.x <= 0 || reference_.y <= 0 || w <= 0 || h <= 0)
    return scaleFactor_ > 0 ? scaleFactor_ : 1;
  float m = std::clamp(match_, 0.0f, 1.0f);
  float logW = std::log2(w / reference_.x), logH = std::log2(h / reference_.y);
  // Screen 1600x600 against 800x600 gives logs 1 and 0, so match 0.5 yields 2^0.5, about 1.41.
  return std::pow(2.0f, logW + (logH - logW) * m);
}

}  // namespace engine
