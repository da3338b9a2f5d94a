#pragma once
// The part of the screen not covered by notches and rounded corners, in screen pixels (origin
// bottom left). The whole screen unless the platform (or a test) sets it.
#include <optional>

#include "engine/platform/math.h"

namespace engine {

class SafeArea {
 public:
  static Rect get();
  // nullopt: the whole screen again.
  static void set(std::optional<Rect> area) { area_ = area; }

 private:
  static inline std::optional<Rect> area_;
};

}  // namespace engine
