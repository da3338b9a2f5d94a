/*
 * Checks when a routine resumes within the run of frames and what ends it. The fixture drives the
 * frame loop by hand with a fixed time step, and the coroutines note the frame number or count
 * their steps in variables of the test body, so expected values can be worked out exactly.
 * Starting a routine runs it at once to its first wait, and the frame loop resumes it from there.
 * The coroutines hold references to those variables, which must therefore outlive each frame that
 * may resume them. The world, the clock and the list of routines are shared, so the engine is
 * reset around each test.
 */
#include <gtest/gtest.h>

#include "engine/object/world.h"
#include "engine/runtime/frame_loop.h"
#include "engine/runtime/routine.h"
#include "engine/runtime/time.h"
#include "engine/testing/engine_reset.h"

using namespace engine;

namespace {

class Routines_ : public ::testing::Test {
 protected:
  void SetUp() override { resetEngineForTests(); }
  void TearDown() override { resetEngineForTests(); }
  void frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) FrameLoop::get().runFrame(dt);
  }
};

// Adds nothing to Behaviour. The tests need it as an owner, since a routine is started on a
// behaviour.
struct Host : Behaviour {};

// The tag is taken by value because the coroutine keeps its own copy across its waits, where a
// reference to the caller's temporary string would dangle after the first one. `out` is a
// reference and must outlive the routine.
Routine record(std::vector<std::string>& out, std::string tag) {
  out.push_back(tag + " begin@" + std::to_string(Time::frameCount()));
  co_await waitNextFrame();
  out.push_back(tag + " next@" + std::to_string(Time::frameCount()));
  co_await waitSeconds(0.25f);
  out.push_back(tag + " seconds@" + std::to_string(Time::frameCount()));
  co_await waitEndOfFrame();
  out.push_back(tag + " end@" + std::to_string(Time::frameCount()));
}

TEST_F(Routines_, WaitsResumeAtTheirFrames) {
  auto* host = World::get().createObject("H")->addComponent<Host>();
  std::vector<std::string> out;
  frames(1);  // frame 1
  startRoutine(host, record(out, "r"));
  EXPECT_EQ(out, (std::vector<std::string>{"r begin@1"})) << "runs at once to its first wait";
  frames(1);  // frame 2: next frame
  frames(2);  // frames 3, 4: 0.2 s of the 0.25 s
  EXPECT_EQ(out.back(), "r next@2");
  frames(1);  // frame 5: 0.3 s elapsed, then the same frame's end
  EXPECT_EQ(out, (std::vector<std::string>{"r begin@1", "r next@2", "r seconds@5", "r end@5"}));
  // A routine that runs off its end is dropped from the list without a stop.
  EXPECT_EQ(Routines::get().count(), 0u);
}

Routine nextFrameOnly(std::vector<std::string>& out) {
  out.push_back("begin@" + std::to_string(Time::frameCount()));
  co_await waitNextFrame();
  out.push_back("next@" + std::to_string(Time::frameCount()));
}

// Starts a routine from inside the frame, in its update or its late update.
struct StartsDuringTheFrame : Behaviour {
  bool fromLateUpdate = false;
  std::vector<std::string>* out = nullptr;
  void update() override {
    // The test for frame 2 keeps it to one start, as update runs in each frame.
    if (!fromLateUpdate && Time::frameCount() == 2) startRoutine(this, nextFrameOnly(*out));
  }
  void lateUpdate() override {
    if (fromLateUpdate && Time::frameCount() == 2) startRoutine(this, nextFrameOnly(*out));
  }
};

// Wherever in a frame a routine starts, a next-frame wait resumes in the following frame, never
// later in the same one (the resume pass comes after the updates).
TEST_F(Routines_, ANextFrameWaitStartedInsideAFrameResumesInTheNextOne) {
  for (bool late : {false, true}) {
    SCOPED_TRACE(late ? "from late update" : "from update");
    // The host starts its routine when the frame count is 2. Without the reset the second pass
    // would begin at frame 4 and no routine would start.
    Time::reset();
    std::vector<std::string> out;
    auto* host = World::get().createObject("H")->addComponent<StartsDuringTheFrame>();
    host->fromLateUpdate = late;
    host->out = &out;
    frames(3);
    EXPECT_EQ(out, (std::vector<std::string>{"begin@2", "next@3"}));
    // The host points to `out`, which ends with this pass, so it must be gone before the next pass
    // runs frames.
    World::get().destroyImmediate(host->sceneObject());
  }
}

// Ticks once on starting and once for each resume, so n frames after the start the count is n + 1.
Routine forever(int& ticks) {
  for (;;) {
    ++ticks;
    co_await waitNextFrame();
  }
}

TEST_F(Routines_, StopByHandleByNameAndWithTheObject) {
  auto* obj = World::get().createObject("H");
  auto* host = obj->addComponent<Host>();
  int a = 0, b = 0, c = 0;
  // Starting gives 1 and two frames make it 3. `a` and `b` are stopped there, while `c` goes on to
  // 5 over the next two frames.
  RoutineHandle ha = startRoutine(host, forever(a), "a");
  startRoutine(host, forever(b), "b");
  startRoutine(host, forever(c), "c");
  frames(2);
  Routines::get().stop(ha);
  Routines::get().stop(host, "b");
  frames(2);
  EXPECT_EQ(a, 3);
  EXPECT_EQ(b, 3);
  EXPECT_EQ(c, 5);
  host->setEnabled(false);
  frames(1);
  EXPECT_EQ(c, 6) << "disabling the behaviour alone keeps its routines";
  obj->setActive(false);
  frames(1);
  EXPECT_EQ(c, 6) << "deactivating the object ends them";
  EXPECT_FALSE(Routines::get().isRunning(ha));
  EXPECT_EQ(Routines::get().count(), 0u);

  auto* other = World::get().createObject("O")->addComponent<Host>();
  int d = 0;
  startRoutine(other, forever(d));
  World::get().destroy(other->sceneObject());
  frames(2);
  // One tick comes from the start and one from the first frame, at whose end the object goes. The
  // second frame finds nothing to resume.
  EXPECT_EQ(d, 2) << "destruction happens at the end of the frame, after routines resumed";
  EXPECT_EQ(Routines::get().count(), 0u);
}

// The handle comes as a pointer because the body already runs to its first wait inside
// startRoutine, before the caller has the handle. It may be read only after that wait.
Routine stopsItself(RoutineHandle* self, int& steps) {
  ++steps;
  co_await waitNextFrame();
  ++steps;
  // Stopping does not cut the running body short. It goes on to the next wait and is not resumed
  // from there.
  Routines::get().stop(*self);
  co_await waitNextFrame();
  ++steps;  // never reached
}

TEST_F(Routines_, ARoutineMayStopItself) {
  auto* host = World::get().createObject("H")->addComponent<Host>();
  int steps = 0;
  RoutineHandle h;
  h = startRoutine(host, stopsItself(&h, steps));
  frames(3);
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(Routines::get().count(), 0u);
}

TEST_F(Routines_, NoStartOnAnInactiveObject) {
  auto* obj = World::get().createObject("H");
  auto* host = obj->addComponent<Host>();
  obj->setActive(false);
  int n = 0;
  EXPECT_FALSE(startRoutine(host, forever(n)));
  // Not even the stretch before the first wait may run.
  EXPECT_EQ(n, 0);
}

}  // namespace
