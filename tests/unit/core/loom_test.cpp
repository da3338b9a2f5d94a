/*
 * Exercises the queue on its own, with the time handed to Update() in seconds, so no engine frame
 * is needed. Actions queued from other threads run inside Update() on the calling thread, while
 * RunAsync() sends work to a limited number of background threads. WaitForBackground() must come
 * before results of that work are checked.
 */
#include "core/loom_queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/platform/log.h"

namespace {

TEST(LoomQueue, ActionsQueuedFromAnotherThreadRunOnTheMainThreadInOrder) {
  LoomQueue loom;
  std::vector<int> values;
  std::vector<std::thread::id> threads;
  std::thread producer([&] {
    for (int i = 0; i < 3; ++i)
      loom.QueueOnMainThread([&](const std::any& v) {
        values.push_back(std::any_cast<int>(v));
        threads.push_back(std::this_thread::get_id());
      }, i);
  });
  producer.join();
  EXPECT_TRUE(values.empty()) << "nothing runs before the frame";
  loom.Update(1.0);
  EXPECT_EQ(values, (std::vector<int>{0, 1, 2}));
  for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST(LoomQueue, DelayedActionsRunInTheFirstFramePastTheirDueTime) {
  LoomQueue loom;
  // Sets the queue's clock, so the 0.5 s delay below falls due at 10.5. A frame at exactly that
  // time already runs the action.
  loom.Update(10.0);
  int ran = 0;
  loom.QueueOnMainThread([&](const std::any&) { ++ran; }, {}, 0.5f);
  loom.Update(10.2);
  EXPECT_EQ(ran, 0);
  loom.Update(10.5);
  EXPECT_EQ(ran, 1);
  loom.Update(11.0);
  EXPECT_EQ(ran, 1);
}

TEST(LoomQueue, AnActionQueuedByAnActionRunsNextFrame) {
  LoomQueue loom;
  int ran = 0;
  loom.QueueOnMainThread([&](const std::any&) {
    loom.QueueOnMainThread([&](const std::any&) { ++ran; });
  });
  loom.Update(0);
  EXPECT_EQ(ran, 0);
  loom.Update(0.1);
  EXPECT_EQ(ran, 1);
}

TEST(LoomQueue, AtMostEightBackgroundActionsRunAtOnce) {
  LoomQueue loom;
  std::atomic<int> running{0}, peak{0}, done{0};
  for (int i = 0; i < 20; ++i) {
    loom.RunAsync([&] {
      int now = ++running;
      int seen = peak.load();
      // Raises the peak to this thread's count unless another has gone higher. A failed exchange
      // reloads seen, so the loop ends as soon as seen has caught up.
      while (now > seen && !peak.compare_exchange_weak(seen, now)) {
      }
      // Keeps the actions overlapping; if each ended at once, the limit might not be reached.
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      --running;
      ++done;
    });
    EXPECT_LE(loom.numThreads(), LoomQueue::maxThreads);
  }
  loom.WaitForBackground();
  EXPECT_EQ(done.load(), 20);
  EXPECT_LE(peak.load(), LoomQueue::maxThreads);
  EXPECT_EQ(loom.numThreads(), 0);
}

TEST(LoomQueue, AFailingBackgroundActionIsLoggedAndFreesItsSlot) {
  engine::LogCapture log;
  LoomQueue loom;
  // An exception that left a std::thread's function would end the program, so it has to be caught
  // on the worker.
  loom.RunAsync([] { throw std::runtime_error("disk gone"); });
  loom.WaitForBackground();
  EXPECT_EQ(loom.numThreads(), 0);
  EXPECT_TRUE(log.contains("disk gone"));
}

}  // namespace
