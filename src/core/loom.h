#pragma once
// Loom: carries work from other threads to the main thread. Actions queued from any thread run
// during the per-frame update of the one Loom component, which lives on a hidden persistent
// object named "Loom" (created by Initialize on first use). Background actions run on at most
// maxThreads threads at once.
#include <any>
#include <functional>

#include "core/loom_queue.h"
#include "engine/object/component.h"

class Loom : public engine::Behaviour {
 public:
  static constexpr int maxThreads = LoomQueue::maxThreads;

  // Main thread: creates the Loom object on first use and returns its component.
  static Loom* Current();
  static void Initialize();

  // Any thread.
  static void QueueOnMainThread(LoomQueue::Action action) { Queue().QueueOnMainThread(std::move(action)); }
  static void QueueOnMainThread(LoomQueue::Action action, std::any value) {
    Queue().QueueOnMainThread(std::move(action), std::move(value));
  }
  static void QueueOnMainThread(LoomQueue::Action action, std::any value, float time) {
    Queue().QueueOnMainThread(std::move(action), std::move(value), time);
  }
  // Any thread. From the main thread it first makes sure Loom exists, so that what the action
  // queues back has a frame to run in; another thread cannot create scene objects and relies on
  // start-up having created Loom.
  static void RunAsync(std::function<void()> action);
  static int numThreads() { return Queue().numThreads(); }

  // The queue of the run; it exists before the component, so early callbacks wait in it.
  static LoomQueue& Queue();
  // Tests only: a fresh queue at the same address, as at the start of a run (running background
  // actions finish first; pending actions are dropped). Main thread.
  static void ResetQueueForTests();

 protected:
  void awake() override;
  void onDisable() override;
  void update() override;

 private:
  static inline Loom* _current = nullptr;
  static inline bool initialized = false;
};
