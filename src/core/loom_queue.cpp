/*
 * Passes work between threads through three lists, each under its own lock: immediate and delayed
 * actions, which Update() runs on its calling thread, and background jobs, which pooled workers
 * take. The thread count covers queued as well as running jobs, and RunAsync() blocks its caller
 * while that count is at maxThreads.
 */
#include "core/loom_queue.h"

#include <exception>
#include <string>

#include "engine/platform/log.h"
#include "engine/platform/platform.h"

LoomQueue::~LoomQueue() {
  {
    std::lock_guard<std::mutex> lock(m_poolLock);
    m_stopping = true;
  }
  m_poolChanged.notify_all();
  // Workers leave only when no job is left, so jobs already queued still run before the joins
  // return.
  for (auto& worker : m_workers) worker.join();
}

void LoomQueue::QueueOnMainThread(Action action, std::any value, float time) {
  if (!action) return;
  if (time > 0) {
    std::lock_guard<std::mutex> lock(m_delayedLock);
    // Off the main thread the delay counts from the last Update(): a stored 10.0 and a delay of
    // 0.5 fall due at 10.5.
    const double now = m_clock && engine::platform::isMainThread() ? m_clock() : m_now.load();
    _delayed.push_back({now + time, std::move(action), std::move(value)});
  } else {
    std::lock_guard<std::mutex> lock(m_actionsLock);
    _actions.push_back({std::move(action), std::move(value)});
  }
}

void LoomQueue::Update(double gameTime) {
  m_now.store(gameTime);
  {
    std::lock_guard<std::mutex> lock(m_actionsLock);
    // Swapped under the lock but run outside it, so an action can queue another without deadlock;
    // that one waits for the next Update().
    _currentActions.swap(_actions);
    _actions.clear();
  }
  for (auto& item : _currentActions) item.action(item.param);
  _currentActions.clear();

  {
    std::lock_guard<std::mutex> lock(m_delayedLock);
    for (auto it = _delayed.begin(); it != _delayed.end();) {
      // Due actions run in the order they were queued, not by due time.
      if (it->time <= gameTime) {
        _currentDelayed.push_back(std::move(*it));
        it = _delayed.erase(it);
      } else {
        ++it;
      }
    }
  }
  for (auto& item : _currentDelayed) item.action(item.param);
  _currentDelayed.clear();
}

void LoomQueue::RunAsync(std::function<void()> action) {
  if (!action) return;
  std::unique_lock<std::mutex> lock(m_poolLock);
  m_poolChanged.wait(lock, [this] { return m_numThreads.load() < maxThreads; });
  ++m_numThreads;
  m_jobs.push_back(std::move(action));
  // One worker per running action at most, so a job never waits behind another.
  if (m_workers.size() < static_cast<std::size_t>(m_numThreads.load())) m_workers.emplace_back([this] { workerLoop(); });
  lock.unlock();
  m_poolChanged.notify_all();
}

void LoomQueue::workerLoop() {
  std::unique_lock<std::mutex> lock(m_poolLock);
  for (;;) {
    m_poolChanged.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
    if (m_jobs.empty()) return;  // stopping
    auto job = std::move(m_jobs.front());
    m_jobs.pop_front();
    lock.unlock();
    // An exception leaving a thread's function would end the process, so it is logged here and the
    // worker goes on.
    try {
      job();
    } catch (const std::exception& e) {
      engine::log::error(std::string("Loom: background action failed: ") + e.what());
    } catch (...) {
      engine::log::error("Loom: background action failed");
    }
    lock.lock();
    --m_numThreads;
    // Submitters, idle workers and WaitForBackground() share this condition, so waking just one
    // could pick a waiter that cannot proceed.
    m_poolChanged.notify_all();
  }
}

void LoomQueue::WaitForBackground() {
  std::unique_lock<std::mutex> lock(m_poolLock);
  m_poolChanged.wait(lock, [this] { return m_numThreads.load() == 0; });
}
