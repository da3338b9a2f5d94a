/*
 * Holds the game screen's size and its place in the window, and converts points between the two.
 * Window y runs down from the top and screen y up from the bottom, so both conversions flip y
 * using the height. They need setSize() and setWindowPlacement() to describe the same layout.
 */
#include "engine/platform/screen.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Screen::setSize(int width, int height) {
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  ++version_;
}

float Screen::shapeFor(int width, int height) {
  if (width <= 0 || height <= 0) return kWidestShape;
  return std::clamp(static_cast<float>(width) / static_cast<float>(height), kNarrowestShape, kWidestShape);
}

Rect Screen::letterbox(int width, int height, float shape) {
  auto w = static_cast<float>(width), h = std::round(w / shape);
  // For 1920 x 1080 and shape 0.75, the full width would need h = 2560, so h becomes 1080 and w
  // 810, with bars of 555 at each side.
  if (h > static_cast<float>(height)) {
    h = static_cast<float>(height);
    w = std::round(h * shape);
  }
  return {std::floor((static_cast<float>(width) - w) / 2), std::floor((static_cast<float>(height) - h) / 2), w, h};
}

void Screen::setWindowPlacement(Rect windowArea, float windowUnitsPerPixel) {
  windowArea_ = windowArea;
  // Has to stay above zero because fromWindow() divides by it.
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

Vec2 Screen::toWindow(Vec2 p) {
  return {windowArea_.x + p.x * unitsPerPixel_, windowArea_.y + (static_cast<float>(height_) - p.y) * unitsPerPixel_};
}

bool Screen::contains(Vec2 p) {
  return Rect{0, 0, static_cast<float>(width_), static_cast<float>(height_)}.contains(p);
}

void Screen::windowResized() {
  if (resized_) resized_();
}

}  // namespace engine
