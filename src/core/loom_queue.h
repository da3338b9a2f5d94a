#pragma once
// The main-thread bridge behind Loom: actions queued from any thread run on the main thread when
// Update() is called there (once per frame), optionally after a delay in game time; RunAsync runs
// actions on at most `maxThreads` background threads at once.
#include <any>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class LoomQueue {
 public:
  using Action = std::function<void(const std::any& value)>;
  static constexpr int maxThreads = 8;

  // `mainThreadClock` reads the current game time; it is asked only on the main thread, since
  // game time is a main-thread value.
  explicit LoomQueue(std::function<double()> mainThreadClock = {}) : m_clock(std::move(mainThreadClock)) {}
  ~LoomQueue();
  LoomQueue(const LoomQueue&) = delete;
  LoomQueue& operator=(const LoomQueue&) = delete;

  // Any thread. time <= 0: runs at the next Update; otherwise at the first Update whose game
  // time has reached now + time. On the main thread "now" is the current game time; another
  // thread cannot read it safely and counts from the game time of the last Update.
  void QueueOnMainThread(Action action, std::any value = {}, float time = 0);

  // Main thread, once per frame, with the current game time in seconds. Runs the due actions in
  // queue order, outside the locks (an action may queue more; those run next frame).
  void Update(double gameTime);

  // Any thread. Waits while maxThreads actions are running, then hands the action to a
  // background thread. An action that throws is logged; the count goes down either way.
  void RunAsync(std::function<void()> action);
  int numThreads() const { return m_numThreads.load(); }
  // Blocks until every background action has finished (tests, shutdown).
  void WaitForBackground();

 private:
  struct NoDelayedQueueItem {
    Action action;
    std::any param;
  };
  struct DelayedQueueItem {
    double time;
    Action action;
    std::any param;
  };
  void workerLoop();

  std::mutex m_actionsLock;
  std::vector<NoDelayedQueueItem> _actions;
  std::mutex m_delayedLock;
  std::vector<DelayedQueueItem> _delayed;
  std::vector<NoDelayedQueueItem> _currentActions;
  std::vector<DelayedQueueItem> _currentDelayed;
  std::function<double()> m_clock;
  std::atomic<double> m_now{0};

  std::atomic<int> m_numThreads{0};
  std::mutex m_poolLock;
  std::condition_variable m_poolChanged;
  std::deque<std::function<void()>> m_jobs;
  std::vector<std::thread> m_workers;
  bool m_stopping = false;
};
