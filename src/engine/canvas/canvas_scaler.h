#pragma once
// Sets the scale factor of the canvas on the same object from the screen size: a constant
// factor, or scaled with the screen against a reference resolution, matching its width (0),
// its height (1) or a blend between them (on a log scale, so that 0.5 is the geometric mean).
#include "engine/object/component.h"
#include "engine/platform/math.h"
#include "engine/object/registry.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

class CanvasScaler : public Component {
 public:
  static void reflect(ClassBuilder<CanvasScaler>& b) {
    b.field("uiScaleMode", &CanvasScaler::mode_)
        .field("scaleFactor", &CanvasScaler::scaleFactor_)
        .field("referenceResolution", &CanvasScaler::reference_)
        .field("matchWidthOrHeight", &CanvasScaler::match_);
  }

  ScaleMode uiScaleMode() const { return mode_; }
  void setUiScaleMode(ScaleMode m) { mode_ = m; }
  Vec2 referenceResolution() const { return reference_; }
  void setReferenceResolution(Vec2 r) { reference_ = r; }
  float matchWidthOrHeight() const { return match_; }
  void setMatchWidthOrHeight(float m) { match_ = m; }
  float scaleFactor() const { return scaleFactor_; }
  void setScaleFactor(float s) { scaleFactor_ = s; }

  // The factor for a screen of that many pixels.
  float computeScaleFactor(float screenWidth, float screenHeight) const;

 private:
  ScaleMode mode_ = ScaleMode::ConstantPixelSize;
  float scaleFactor_ = 1;
  Vec2 reference_{800, 600};
  float match_ = 0;
};

}  // namespace engine
