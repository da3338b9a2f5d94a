/*
 * Exercises a manager that holds a handler for each numbered tag and runs the requested ones, once
 * each, in the next schedule pass. The manager is a singleton, so the fixture resets the framework
 * around each test and then sets it up with a schedule of its own. Handlers append their tag to a
 * list, which shows both order and repeats.
 */
#include "core/execute_mgr.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/schedule.h"
#include "framework_reset.h"

namespace {

struct Work {
  std::vector<int>* order = nullptr;
  OTExecuteMgr* executor = nullptr;
  int runs0 = 0;
  void tag0() {
    ++runs0;
    order->push_back(0);
  }
  void tag1() { order->push_back(1); }
  void tag2() { order->push_back(2); }
  void tag1RequestsNeighbours() {
    order->push_back(1);
    executor->ExecuteHandler(0);
    executor->ExecuteHandler(2);
  }
};

class Executor : public ::testing::Test {
 protected:
  void SetUp() override {
    resetFrameworkForTests();
    // Three tags, so 0 to 2 are valid. Tag 1 is left without a handler.
    executor.Init(3, schedule);
    work.order = &order;
    work.executor = &executor;
    executor.RegisterHandler(0, OTExecuteMgr::SExecuteHandler::Bind<&Work::tag0>(&work));
    executor.RegisterHandler(2, OTExecuteMgr::SExecuteHandler::Bind<&Work::tag2>(&work));
  }
  // The manager outlives the fixture, while the schedule and the work its handlers are bound to do
  // not.
  void TearDown() override { resetFrameworkForTests(); }

  OTSchedule schedule;
  OTExecuteMgr& executor = OTExecuteMgr::SP();
  Work work;
  std::vector<int> order;
};

TEST_F(Executor, RequestsInOneFrameRunOnceAtTheNextPass) {
  for (int i = 0; i < 10; ++i) executor.ExecuteHandler(0);
  EXPECT_TRUE(order.empty());
  schedule.Update(0.016f);
  // A second pass shows that the first one used the request up.
  schedule.Update(0.016f);
  EXPECT_EQ(work.runs0, 1);
}

TEST_F(Executor, ACancelledRequestDoesNotRun) {
  executor.ExecuteHandler(0);
  executor.ExecuteHandler(0);
  executor.CancelHandler(0);
  schedule.Update(0.016f);
  EXPECT_TRUE(order.empty());
}

TEST_F(Executor, HigherTagsRequestedDuringThePassRunInItLowerOnesWait) {
  executor.RegisterHandler(1, OTExecuteMgr::SExecuteHandler::Bind<&Work::tag1RequestsNeighbours>(&work));
  executor.ExecuteHandler(1);
  schedule.Update(0.016f);
  // The pass climbs through the tags: from 1, tag 2 is still ahead and runs, while 0 is behind and
  // waits.
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  schedule.Update(0.016f);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 0}));
}

TEST_F(Executor, ARequestWhoseHandlerWasRemovedIsDropped) {
  executor.ExecuteHandler(0);
  executor.RemoveHandler(0);
  schedule.Update(0.016f);
  // With a handler back in place, a request that had lingered would run now.
  executor.RegisterHandler(0, OTExecuteMgr::SExecuteHandler::Bind<&Work::tag0>(&work));
  schedule.Update(0.016f);
  EXPECT_TRUE(order.empty());
}

TEST_F(Executor, ImmediateExecutionRunsNowAndClearsTheRequest) {
  executor.ExecuteHandler(0);
  executor.ExecuteImmediateHandler(0);
  EXPECT_EQ(work.runs0, 1);
  schedule.Update(0.016f);
  EXPECT_EQ(work.runs0, 1);
}

TEST_F(Executor, TagsOutsideTheTableAndTagsWithoutAHandlerAreIgnored) {
  executor.ExecuteHandler(1);
  executor.ExecuteHandler(-1);
  executor.ExecuteHandler(3);
  executor.RegisterHandler(7, OTExecuteMgr::SExecuteHandler::Bind<&Work::tag0>(&work));
  // Tag 1 is in range, but without a handler the request is not even recorded.
  EXPECT_FALSE(executor.IsRequested(1));
  schedule.Update(0.016f);
  EXPECT_TRUE(order.empty());
}

}  // namespace
