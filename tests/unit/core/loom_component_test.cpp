/*
 * Exercises Loom inside the engine's frame loop, where queued actions run on the main thread as
 * frames are stepped by hand with fixed lengths. The world, the frame loop and Loom are shared by
 * the whole process, so the framework is reset around each test. The last case covers
 * SingletonComponent, which follows the newest component of its type.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "core/loom.h"
#include "core/singleton_component.h"
#include "engine/object/world.h"
#include "engine/runtime/frame_loop.h"
#include "engine/runtime/time.h"
#include "framework_reset.h"

namespace {

class EngineFrames : public ::testing::Test {
 protected:
  void SetUp() override { resetFrameworkForTests(); }
  void TearDown() override { resetFrameworkForTests(); }
};

TEST_F(EngineFrames, LoomLivesOnAHiddenPersistentObjectAndDrainsItsQueueEachFrame) {
  Loom* loom = Loom::Current();
  ASSERT_NE(loom, nullptr);
  EXPECT_EQ(Loom::Current(), loom) << "created once";
  EXPECT_EQ(loom->sceneObject()->name(), "Loom");
  EXPECT_TRUE(loom->sceneObject()->hidden());
  EXPECT_TRUE(loom->sceneObject()->persistent());

  std::thread::id ranOn;
  // Joining first means the action is queued before the frame starts, and ranOn is then written
  // and read on this thread alone.
  std::thread([&] { Loom::QueueOnMainThread([&](const std::any&) { ranOn = std::this_thread::get_id(); }); }).join();
  int delayed = 0;
  Loom::QueueOnMainThread([&](const std::any& v) { delayed = std::any_cast<int>(v); }, 5, 0.5f);
  engine::FrameLoop::get().runFrame(0.1f);
  EXPECT_EQ(ranOn, std::this_thread::get_id());
  EXPECT_EQ(delayed, 0);
  // Five more frames bring the time to 0.6 s for a delay of 0.5 s, which leaves room for the
  // rounding of 0.1f.
  for (int i = 0; i < 5; ++i) engine::FrameLoop::get().runFrame(0.1f);
  EXPECT_EQ(delayed, 5);
}

TEST_F(EngineFrames, ADestroyedLoomIsReplacedOnTheNextUse) {
  Loom* first = Loom::Current();
  ASSERT_NE(first, nullptr);
  engine::World::get().destroyImmediate(first->sceneObject());
  Loom* second = Loom::Current();
  ASSERT_NE(second, nullptr);
  // The two pointers are not compared, since the new component could be given the freed address.
  EXPECT_NE(second->sceneObject(), nullptr);
}

// Queues a delayed action from its own update, which runs before Loom's in the frame.
struct QueuesDuringUpdate : engine::Behaviour {
  long queueOnFrame = 0;
  long ranOnFrame = 0;
  void update() override {
    // Acts in one chosen frame only; otherwise each frame would queue another action and overwrite
    // the result.
    if (engine::Time::frameCount() != queueOnFrame) return;
    Loom::QueueOnMainThread([this](const std::any&) { ranOnFrame = engine::Time::frameCount(); }, {}, 0.5f);
  }
};

TEST_F(EngineFrames, ADelayedActionCountsFromTheGameTimeOfTheFrameThatQueuedIt) {
  auto* queuer = engine::World::get().createObject("Queuer")->addComponent<QueuesDuringUpdate>();
  // At 1/8 s a frame, frame 2 is at 0.25 s. Counting from frame 1 instead would make the action
  // due at 0.625 s, in the fifth frame.
  queuer->queueOnFrame = 2;
  ASSERT_NE(Loom::Current(), nullptr);  // created after the queuer, so it updates after it
  // Steps of 1/8 s keep the sums exact: queued at 0.25 s, due at 0.75 s, the sixth frame.
  for (int i = 0; i < 8; ++i) engine::FrameLoop::get().runFrame(0.125f);
  EXPECT_EQ(queuer->ranOnFrame, 6) << "timed from the previous frame's time, it runs a frame early";
}

TEST_F(EngineFrames, RunAsyncFromTheMainThreadCreatesLoomSoThatResultsComeBack) {
  ASSERT_EQ(engine::World::get().findByPath("Loom"), nullptr);
  std::atomic<bool> cameBack{false};
  Loom::RunAsync([&] { Loom::QueueOnMainThread([&](const std::any&) { cameBack = true; }); });
  ASSERT_NE(engine::World::get().findByPath("Loom"), nullptr);
  // Once this returns, the background action has queued its result, so the next frame is certain
  // to find it.
  Loom::Queue().WaitForBackground();
  engine::FrameLoop::get().runFrame(0.1f);
  EXPECT_TRUE(cameBack);
}

struct Level27Like : SingletonComponent<Level27Like> {};

TEST_F(EngineFrames, SingletonComponentIsTheLatestComponentAndEmptyOnceDestroyed) {
  EXPECT_FALSE(Level27Like::Instance());
  auto* a = engine::World::get().createObject("A")->addComponent<Level27Like>();
  EXPECT_EQ(Level27Like::Instance().get(), a);
  auto* b = engine::World::get().createObject("B")->addComponent<Level27Like>();
  EXPECT_EQ(Level27Like::Instance().get(), b);
  engine::World::get().destroyImmediate(b->sceneObject());
  // The first component is still alive here, yet the instance is empty.
  EXPECT_FALSE(Level27Like::Instance()) << "not set back to the first one either";
}

}  // namespace
