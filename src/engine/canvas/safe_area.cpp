/*
 * Returns the stored area, or else a rectangle built from the current screen size.
 */
#include "engine/canvas/safe_area.h"

#include "engine/platform/screen.h"

namespace engine {

Rect SafeArea::get() {
  return area_.value_or(Rect{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
}

}  // namespace engine
