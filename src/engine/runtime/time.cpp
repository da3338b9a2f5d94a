/*
 * Keeps the frame clock as shared static state: each advance() call counts one frame and scales
 * only game time, while the real clock runs from static initialisation and ignores reset().
 */
#include "engine/runtime/time.h"

#include <chrono>

namespace engine {

namespace {
const auto processStart = std::chrono::steady_clock::now();
}

double Time::realtimeSinceStartup() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - processStart).count();
}

void Time::advance(float unscaledDelta) {
  unscaledDelta_ = unscaledDelta;
  delta_ = unscaledDelta * scale_;
  unscaledTime_ += unscaledDelta;
  time_ += delta_;
  ++frame_;
}

void Time::reset() {
  delta_ = unscaledDelta_ = 0;
  scale_ = 1;
  time_ = unscaledTime_ = 0;
  frame_ = 0;
}

}  // namespace engine
