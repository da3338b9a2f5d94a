#pragma once
// Frame time as the game sees it. The frame loop advances it: real clock in the player, a fixed
// step in headless runs (so every test is deterministic). Main thread.
namespace engine {

class Time {
 public:
  // Seconds of game time of this frame (scaled).
  static float deltaTime() { return delta_; }
  static float unscaledDeltaTime() { return unscaledDelta_; }
  // Game time since start (scaled), unscaled time, and real seconds since the process started.
  static double time() { return time_; }
  static double unscaledTime() { return unscaledTime_; }
  static double realtimeSinceStartup();
  static long frameCount() { return frame_; }
  static float timeScale() { return scale_; }
  static void setTimeScale(float s) { scale_ = s < 0 ? 0 : s; }

  // Called by the frame loop at the start of each frame.
  static void advance(float unscaledDelta);
  static void reset();

 private:
  static inline float delta_ = 0, unscaledDelta_ = 0, scale_ = 1;
  static inline double time_ = 0, unscaledTime_ = 0;
  static inline long frame_ = 0;
};

}  // namespace engine
