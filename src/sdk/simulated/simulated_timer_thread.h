#pragma once
// The simulated native side's own thread: actions queued with a delay run on it, never on the
// caller's thread, as a phone's plugin calls back from its threads. Its clock is the game's
// unscaled time, handed over once a frame by advanceTo(): real time in a window, the fixed step
// in headless runs. Each advanceTo waits until the actions due by then have run, so every
// callback lands between the same two frames on every run and walkthroughs stay deterministic.
//
// Threads: after() from any thread (also from inside an action); advanceTo() from the main
// thread only. The thread stops and joins in the destructor; actions still queued are dropped.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

class OTSimulatedTimerThread {
 public:
  using Action = std::function<void()>;

  OTSimulatedTimerThread();
  ~OTSimulatedTimerThread();
  OTSimulatedTimerThread(const OTSimulatedTimerThread&) = delete;
  OTSimulatedTimerThread& operator=(const OTSimulatedTimerThread&) = delete;

  // Runs `action` on the thread once the clock has passed `seconds` from now (0: at the next
  // advanceTo). Actions due at the same moment run in the order they were queued.
  void after(double seconds, Action action);
  // Moves the clock to `now` (it never goes back) and returns once every action due by then has
  // run, or after a safety limit of two seconds with a warning when an action hangs.
  void advanceTo(double now);
  double now() const;
  std::size_t pending() const;

 private:
  void run();
  bool hasDueLocked() const;

  mutable std::mutex lock_;
  std::condition_variable wake_;  // the thread: a window opened or it must stop
  std::condition_variable done_;  // advanceTo: the window is over
  // Ordered by due time, then by queue order.
  std::multimap<double, Action> queue_;
  double now_ = 0;
  bool window_ = false;  // advanceTo is waiting for the due actions
  bool stop_ = false;
  std::thread thread_;
};
