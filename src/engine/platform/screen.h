#pragma once
// The screen the game sees: its size in pixels (the drawable area inside the letterbox bars) and
// where it lies in the window, so that window coordinates of the mouse and fingers can be turned
// into screen pixels. Screen pixels have their origin at the bottom left, as cameras expect.
// The render backend sets it at start-up and on every resize; main thread.
#include "engine/platform/math.h"

namespace engine {

class Screen {
 public:
  static int width() { return width_; }
  static int height() { return height_; }
  static float dpi() { return dpi_; }

  // Sets the game's screen size (pixels). Before any backend runs it is 640 x 1136.
  static void setSize(int width, int height);
  static void setDpi(float dpi) { dpi_ = dpi; }

  // Where the screen lies in the window, in window coordinates (origin top left), and how many
  // window units one screen pixel covers. Set by the window backend; identity by default.
  static void setWindowPlacement(Rect windowArea, float windowUnitsPerPixel);
  // A window point (origin top left) as a screen point (pixels, origin bottom left).
  static Vec2 fromWindow(Vec2 windowPoint);
  // Incremented on every size change, for caches.
  static unsigned version() { return version_; }

  // Back to the screen before any backend ran (tests); a change of size still counts a version.
  static void reset();

 private:
  static constexpr int kDefaultWidth = 640, kDefaultHeight = 1136;
  static constexpr float kDefaultDpi = 160;
  static constexpr Rect kDefaultWindowArea{0, 0, kDefaultWidth, kDefaultHeight};

  static inline int width_ = kDefaultWidth, height_ = kDefaultHeight;
  static inline float dpi_ = kDefaultDpi;
  static inline Rect windowArea_ = kDefaultWindowArea;
  static inline float unitsPerPixel_ = 1;
  static inline unsigned version_ = 0;
};

}  // namespace engine
