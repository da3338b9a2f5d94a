#pragma once
// The screen the game sees: its size in pixels (the drawable area inside the letterbox bars) and
// where it lies in the window, so that window coordinates of the mouse and fingers can be turned
// into screen pixels. Screen pixels have their origin at the bottom left, as cameras expect.
// The render backend sets it at start-up and whenever the window's size changes; main thread.
#include <functional>

#include "engine/platform/math.h"

namespace engine {

class Screen {
 public:
  // The shapes (width / height) the design adapts to, from the narrowest phone to the widest
  // tablet held upright. Wider than 3 : 4, the camera would show beyond the designed view.
  static constexpr float kNarrowestShape = 9.0f / 21.0f;
  static constexpr float kWidestShape = 3.0f / 4.0f;

  static int width() { return width_; }
  static int height() { return height_; }
  static float dpi() { return dpi_; }

  // Sets the game's screen size (pixels). Before any backend runs it is 640 x 1136.
  static void setSize(int width, int height);
  static void setDpi(float dpi) { dpi_ = dpi; }

  // The shape of the game's screen for a target of `width` x `height` pixels: its own shape when
  // that is one the design adapts to, else the nearest one (a landscape or square target gets
  // 3 : 4, upright with bars at the sides).
  static float shapeFor(int width, int height);
  // The largest rectangle of `shape` (width / height) centred in a target of `width` x `height`
  // pixels, in whole target pixels (origin top left).
  static Rect letterbox(int width, int height, float shape);

  // Where the screen lies in the window, in window coordinates (origin top left), and how many
  // window units one screen pixel covers. Set by the render backend; identity by default.
  static void setWindowPlacement(Rect windowArea, float windowUnitsPerPixel);
  // A window point (origin top left) as a screen point (pixels, origin bottom left); points in
  // the bars lie outside 0..width x 0..height.
  static Vec2 fromWindow(Vec2 windowPoint);
  // The inverse: a screen point as a window point.
  static Vec2 toWindow(Vec2 screenPoint);
  // Whether a screen point lies on the screen (edges included), not in the bars beside it.
  static bool contains(Vec2 screenPoint);

  // The render backend lays the screen out again when the window's size changes. Whoever reads
  // the platform's window events calls windowResized() as soon as it sees the change, so that
  // the events after it are mapped with the new layout.
  static void setWindowResizedHandler(std::function<void()> handler) { resized_ = std::move(handler); }
  static void windowResized();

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
  static inline std::function<void()> resized_;
};

}  // namespace engine
