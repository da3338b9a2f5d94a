#pragma once
// Where the native side places a banner: it counts screen pixels from the top left.
#include "engine/platform/math.h"

namespace engine {
class Camera;
}

struct OTScreenPoint {
  int x = 0;
  int y = 0;
  bool operator==(const OTScreenPoint&) const = default;
};

class OTPluginSDKUtils {
 public:
  // The screen point of `worldPos` through `camera` (nullptr: worldPos already is a screen point,
  // origin bottom left), turned to count y from the top; both truncated toward zero. Main thread.
  static OTScreenPoint GetCustomBannerPosition(engine::Vec2 worldPos, const engine::Camera* camera);
};
