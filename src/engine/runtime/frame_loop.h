#pragma once
// One frame, in this order:
//   1. Input       platform events -> input state; then the pending scene load
//   2. starts      start() of components not yet started
//   3. Triggers    2D trigger enter/exit notifications
//   4. update      every enabled behaviour (the event system delivers pointer events here)
//   5. routines    waiting for the next frame or for game time resume
//   6. Animation   tweens and animators advance; animation events
//   7. lateUpdate  every enabled behaviour (the framework's end-of-frame work is here)
//   8. destroys    deferred destructions
//   9. Render      cameras, canvases, image effects (skipped by the null renderer)
//  10. EndOfFrame  routines waiting for the end of the frame resume
// Layers plug their work into the named phases with addHook. Main thread.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

enum class FramePhase { Input, Triggers, Routines, Animation, Render, EndOfFrame };

class FrameLoop {
 public:
  static FrameLoop& get();

  using Hook = std::function<void()>;
  // Hooks of a phase run in the order they were added; returns an id for removeHook.
  int addHook(FramePhase phase, std::string name, Hook hook);
  void removeHook(int id);

  // Runs one frame with `dt` seconds of unscaled time.
  void runFrame(float dt);

  // A hook that runs once before the first scene loads (the framework's boot); returns an id for
  // removeBootHook, which forgets a hook that has not run yet.
  int addBootHook(Hook hook);
  void removeBootHook(int id);
  void runBootHooks();

  // Set when the game asks to quit (or the window closes); the player ends its loop.
  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  void clearQuit() { quitRequested_ = false; }

 private:
  struct Entry {
    int id;
    FramePhase phase;
    std::string name;
    Hook hook;
  };
  void runPhase(FramePhase phase);
  std::vector<Entry> hooks_;
  std::vector<std::pair<int, Hook>> bootHooks_;
  int nextId_ = 1;
  bool quitRequested_ = false;
};

}  // namespace engine
