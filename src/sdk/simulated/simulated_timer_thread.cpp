#include "sdk/simulated/simulated_timer_thread.h"

#include <chrono>
#include <exception>

#include "engine/platform/log.h"

OTSimulatedTimerThread::OTSimulatedTimerThread() : thread_([this] { run(); }) {}

OTSimulatedTimerThread::~OTSimulatedTimerThread() {
  {
    std::lock_guard guard(lock_);
    stop_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  thread_.join();
}

void OTSimulatedTimerThread::after(double seconds, Action action) {
  std::lock_guard guard(lock_);
  // A due time strictly after the clock, so even a zero delay waits for the next advanceTo: a
  // callback never runs while the call that caused it is still on the caller's stack.
  queue_.emplace(now_ + (seconds > 0 ? seconds : 0) + 1e-9, std::move(action));
}

void OTSimulatedTimerThread::advanceTo(double now) {
  std::unique_lock guard(lock_);
  if (now > now_) now_ = now;
  if (!hasDueLocked()) return;
  window_ = true;
  wake_.notify_all();
  if (!done_.wait_for(guard, std::chrono::seconds(2), [this] { return !window_; }))
    engine::log::warning("simulated plugin: a callback of the native side is still running after 2 s");
}

double OTSimulatedTimerThread::now() const {
  std::lock_guard guard(lock_);
  return now_;
}

std::size_t OTSimulatedTimerThread::pending() const {
  std::lock_guard guard(lock_);
  return queue_.size();
}

bool OTSimulatedTimerThread::hasDueLocked() const { return !queue_.empty() && queue_.begin()->first <= now_; }

void OTSimulatedTimerThread::run() {
  std::unique_lock guard(lock_);
  for (;;) {
    wake_.wait(guard, [this] { return stop_ || window_; });
    if (stop_) return;
    // Actions queued by the running ones are due after the clock: they wait for the next window.
    while (!stop_ && hasDueLocked()) {
      Action action = std::move(queue_.begin()->second);
      queue_.erase(queue_.begin());
      guard.unlock();
      try {
        action();
      } catch (const std::exception& e) {
        engine::log::error(std::string("simulated plugin: a callback failed: ") + e.what());
      }
      guard.lock();
    }
    window_ = false;
    done_.notify_all();
  }
}
