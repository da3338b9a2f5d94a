#include "engine/platform/screen.h"

namespace engine {

void Screen::setSize(int width, int height) {
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  ++version_;
}

void Screen::setWindowPlacement(Rect windowArea, float windowUnitsPerPixel) {
  windowArea_ = windowArea;
  unitsPerPixel_ = windowUnitsPerPixel > 0 ? windowUnitsPerPixel : 1;
}

void Screen::reset() {
  setSize(kDefaultWidth, kDefaultHeight);
  setDpi(kDefaultDpi);
  setWindowPlacement(kDefaultWindowArea, 1);
}

Vec2 Screen::fromWindow(Vec2 p) {
  float x = (p.x - windowArea_.x) / unitsPerPixel_;
  float yDown = (p.y - windowArea_.y) / unitsPerPixel_;
  return {x, static_cast<float>(height_) - yDown};
}

}  // namespace engine
