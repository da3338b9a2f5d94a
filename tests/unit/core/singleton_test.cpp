#include "core/singleton.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

std::atomic<int> plainConstructions{0};
struct Plain : OTSingleton<Plain> {
  Plain() { ++plainConstructions; }
};

std::atomic<int> lockedConstructions{0};
struct Locked : Singleton<Locked> {
  Locked() {
    ++lockedConstructions;
    std::this_thread::yield();
  }
};

int failuresLeft = 1;
struct FailsOnce : Singleton<FailsOnce> {
  FailsOnce() {
    if (failuresLeft-- > 0) throw std::runtime_error("not yet");
  }
};

// Every thread waits at the gate until all have started, so the first reads really overlap.
template <class Get>
void readFromThreads(Get get) {
  constexpr int kThreads = 8;
  std::latch gate(kThreads);
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i)
    threads.emplace_back([&] {
      gate.arrive_and_wait();
      get();
    });
  for (auto& t : threads) t.join();
}

TEST(Singletons, AreCreatedOnceAlsoWhenFirstReadsRace) {
  readFromThreads([] { (void)Plain::SP(); });
  readFromThreads([] { (void)Locked::Instance(); });
  EXPECT_EQ(plainConstructions.load(), 1);
  EXPECT_EQ(lockedConstructions.load(), 1);
  EXPECT_EQ(&Plain::SP(), &Plain::SP());
  EXPECT_EQ(&Locked::Instance(), &Locked::Instance());
}

TEST(Singletons, AFailingConstructorLeavesNoInstanceAndTheNextReadRetries) {
  failuresLeft = 1;
  FailsOnce::ResetForTests();  // as at the start of a run, also when the test runs again
  EXPECT_THROW(FailsOnce::Instance(), std::runtime_error);
  FailsOnce* second = &FailsOnce::Instance();
  EXPECT_EQ(second, &FailsOnce::Instance());
}

}  // namespace
