// The director in the running frame: the end-of-frame order, the background, foreground and quit
// tags, the back key and its handlers, handler lists changed from several threads, routines on
// the root.
#include <thread>

#include "audio/ot_audio_manager.h"
#include "core/schedule.h"
#include "engine/sound/sound.h"
#include "director_fixture.h"

namespace {

using namespace director_test;
using Kind = engine::InputEvent::Kind;

void queue(Kind kind, engine::KeyCode key = engine::KeyCode::None) {
  engine::InputEvent e;
  e.kind = kind;
  e.key = key;
  engine::Input::queueEvent(e);
}

// Counts the director's two foreground tags.
struct TagCounter {
  int background = 0, foreground = 0;
  // Callbacks are registered with this object as both the captured pointer and the listener key,
  // so the counter must stay at one address while it listens. Posting the exit tag counts nothing
  // but records a test failure, which does not stop the test.
  void listen() {
    auto& bus = OTEventManager::SP();
    bus.AddEvent(OTDirector::Application_EnterBackground, [this](const std::string&, OTEventArgs&) { ++background; }, this);
    bus.AddEvent(OTDirector::Application_EnterForeground, [this](const std::string&, OTEventArgs&) { ++foreground; }, this);
    bus.AddEvent(OTDirector::Application_Exite, [](const std::string&, OTEventArgs&) { ADD_FAILURE() << "Exite posted"; },
                 this);
  }
  // The bus still holds lambdas that capture this object. The counter is a local of the test body
  // and dies before TearDown resets the framework, so its listeners have to go here, by the same
  // key that listen() used.
  ~TagCounter() { OTEventManager::SP().RemoveAllEvent(this); }
};

// The window's focus and pause events, as the platform reports them, through the input state
// and the frame to the director's root behaviour.
struct PauseCase {
  const char* name;
  std::vector<Kind> events;
  int background, foreground;
};

void PrintTo(const PauseCase& c, std::ostream* os) { *os << c.name; }

class PauseTags : public DirectorWorld, public ::testing::WithParamInterface<PauseCase> {};

// Listening starts after boot(), so a tag posted during booting would not be counted. The totals
// cover just the events of the case.
TEST_P(PauseTags, MarkTheWayToTheBackgroundAndBack) {
  boot();
  TagCounter tags;
  tags.listen();
  // Each event gets its own frame, so a pause and the resume after it are handled one after the
  // other and not merged into one input step.
  for (Kind kind : GetParam().events) {
    queue(kind);
    frame();
  }
  EXPECT_EQ(tags.background, GetParam().background);
  EXPECT_EQ(tags.foreground, GetParam().foreground);
}

// The two numbers are the expected background and foreground totals. Focus changes alone give 0
// and 0, a repeated pause still gives 1, and regaining focus while minimised plus the later resume
// give one foreground tag between them.
INSTANTIATE_TEST_SUITE_P(
    Table, PauseTags,
    ::testing::Values(PauseCase{"Minimised", {Kind::Pause}, 1, 0},
                      PauseCase{"MinimisedAndRestored", {Kind::Pause, Kind::Resume}, 1, 1},
                      PauseCase{"FocusLostThenMinimised", {Kind::FocusLost, Kind::Pause}, 1, 0},
                      PauseCase{"FocusBackWhileMinimisedThenRestored",
                                {Kind::Pause, Kind::FocusGained, Kind::Resume}, 1, 1},
                      PauseCase{"FocusLostAndRegainedIsNoBackground", {Kind::FocusLost, Kind::FocusGained}, 0, 0},
                      PauseCase{"RestoredWithoutBeingMinimised", {Kind::Resume}, 0, 0},
                      PauseCase{"MinimisedTwiceCountsOnce", {Kind::Pause, Kind::Pause, Kind::Resume}, 1, 1}),
    [](const auto& tc) { return std::string(tc.param.name); });

// No frame runs after the quit message, so the tag has to reach the listeners inside
// sendApplicationQuit itself.
TEST_F(DirectorWorld, QuittingPostsEnterBackgroundOnce) {
  boot();
  TagCounter tags;
  tags.listen();
  engine::World::get().sendApplicationQuit();
  EXPECT_EQ(tags.background, 1);
  EXPECT_EQ(tags.foreground, 0);
}

// Watches the end of the frame: what the scheduler pass sees of the event bus, and what the
// back-key handler sees of the scheduler.
struct FrameProbe {
  // One log shared by the scheduler callback and the key handlers; the order of its entries is
  // what the test compares.
  std::vector<std::string> seen;
  int ticks = 0;
  // to_string gives six decimals, so 0.02 becomes "0.020000" and the first four characters are
  // "0.02". A listener count of 0 here shows that the purge came before the scheduler pass.
  void tick(float dt) {
    ++ticks;
    seen.push_back("tick " + std::to_string(dt).substr(0, 4) + " listeners " +
                   std::to_string(OTEventManager::SP().ListenerCount("Probe")));
  }
  // The tick count in the text proves the order: "after 1 ticks" in the first frame means that the
  // scheduler had already run when the handler was called.
  void escape() { seen.push_back("escape after " + std::to_string(ticks) + " ticks"); }
  void escapeAgain() { seen.push_back("escape again"); }
};

TEST_F(DirectorWorld, EndOfFrameRunsPurgeThenSchedulerThenBackKey) {
  boot();
  FrameProbe probe;
  // Serves as a listener key through its address; its value is not read.
  int listenerTarget = 0;
  OTEventManager::SP().AddEvent("Probe", [](const std::string&, OTEventArgs&) {}, &listenerTarget);
  OTEventManager::SP().RemoveEvent("Probe", &listenerTarget);  // purged at the end of the frame
  OTSchedule::SP().AddScheduleEntry(OTLoopHandler::Bind<&FrameProbe::tick>(&probe), &probe, false);
  OTDirector::AddEscapeButtonMethod(EscapeButtonHandle::Bind<&FrameProbe::escape>(&probe));
  OTDirector::AddEscapeButtonMethod(EscapeButtonHandle::Bind<&FrameProbe::escapeAgain>(&probe));

  queue(Kind::KeyDown, engine::KeyCode::Escape);
  frame(0.02f);
  frame(0.02f);  // the key is held, not pressed again: no handler
  // The first three entries come from the frame with the key press, with the handlers in the order
  // they were added. The last is the second frame, where the scheduler ticks but the held key
  // calls nothing.
  EXPECT_EQ((std::vector<std::string>{"tick 0.02 listeners 0", "escape after 1 ticks", "escape again",
                                      "tick 0.02 listeners 0"}),
            probe.seen);

  // The latest equal handler goes; removing one that is not there does nothing.
  OTDirector::RemoveEscapeButtonMethod(EscapeButtonHandle::Bind<&FrameProbe::escape>(&probe));
  // The first removal took the handler away, so this one finds no match and must leave escapeAgain
  // in place, hence the size of 1 below.
  OTDirector::RemoveEscapeButtonMethod(EscapeButtonHandle::Bind<&FrameProbe::escape>(&probe));
  EXPECT_EQ(OTDirector::EscapeButtonMethod().Snapshot()->size(), 1u);
  OTDirector::RemoveEscapeButtonMethod(EscapeButtonHandle::Bind<&FrameProbe::escapeAgain>(&probe));
  // The scheduler and the handler list point at the local probe, so both are cleared before it
  // goes out of scope. The frame that follows runs with neither bound.
  OTSchedule::SP().RemoveAllSchedule(&probe);
  frame();
}

TEST_F(DirectorWorld, StoppedSoundsAreCleanedUpAtTheEndOfTheFrame) {
  ASSERT_TRUE(engine::installSound("null"));
  // The resource root is the temporary folder of the test, so the sound has to be copied there
  // before "Audio/Ok" can be found.
  std::filesystem::create_directories(root / "Resources" / "Audio");
  std::filesystem::copy_file(OT_TEST_ASSETS "/Resources/Audio/Ok.wav", root / "Resources" / "Audio" / "Ok.wav");
  boot();
  OTAudioManager::SP()->PlaySound("Audio/Ok", true);
  OTAudioManager::SP()->StopSound("Audio/Ok");
  // StopSound leaves the entry in the list. Checking this first makes the null check after the
  // frame meaningful, because an empty list would otherwise pass even if no sound had been played.
  ASSERT_NE(OTAudioManager::SP()->SoundList(), nullptr);
  frame();
  EXPECT_EQ(OTAudioManager::SP()->SoundList(), nullptr);
}

TEST_F(DirectorWorld, BackKeyWithoutHandlersDoesNothing) {
  boot();
  queue(Kind::KeyDown, engine::KeyCode::Escape);
  frame();
  EXPECT_TRUE(OTDirector::EscapeButtonMethod().Empty());
}

TEST(DirectorHandlerList, AddsFromManyThreadsAreAllKept) {
  OTHandlerList<EscapeButtonHandle> list;
  struct Target {
    void call() {}
  };
  // Sized once before the threads start, so the addresses bound into the handlers stay valid
  // through both rounds.
  std::vector<Target> targets(4);
  std::vector<std::thread> threads;
  for (auto& t : targets)
    threads.emplace_back([&list, &t] {
      for (int i = 0; i < 500; ++i) list.Add(EscapeButtonHandle::Bind<&Target::call>(&t));
    });
  for (auto& t : threads) t.join();
  // Four threads add 500 handlers each; a lost concurrent update would leave fewer than 2000.
  EXPECT_EQ(list.Snapshot()->size(), 2000u);

  threads.clear();
  for (auto& t : targets)
    threads.emplace_back([&list, &t] {
      // A newly bound handle matches an earlier one with the same target and method. Each thread's
      // 500 removals therefore cancel the 500 additions for its target.
      for (int i = 0; i < 500; ++i) list.Remove(EscapeButtonHandle::Bind<&Target::call>(&t));
    });
  for (auto& t : threads) t.join();
  EXPECT_TRUE(list.Empty());
}

// Never returns, so it has to be stopped from outside while the counter is still alive. It counts
// before it waits, which means that starting it already adds one.
engine::Routine countFrames(int* frames) {
  for (;;) {
    ++*frames;
    co_await engine::waitNextFrame();
  }
}

TEST_F(DirectorWorld, RoutinesOnTheRootSurviveSceneChangesUntilStopped) {
  boot();
  int frames = 0;
  OTDirector::SP()->StartRoutine(countFrames(&frames), "count");
  frame();
  OTDirector::SP()->LoadScene("Room");
  frame();  // the load happens at the start of this frame
  frame();
  EXPECT_EQ(engine::SceneManager::activeScene().name, "Room");
  // The start adds 1 and the three frames add 1 each, giving 4. The scene change in the second
  // frame neither stops the routine nor restarts it.
  EXPECT_EQ(frames, 4);
  OTDirector::SP()->StopRoutine("count");
  frame();
  EXPECT_EQ(frames, 4);

  engine::RoutineHandle h = OTDirector::SP()->StartRoutine(countFrames(&frames));
  OTDirector::SP()->StopRoutine(h);
  frame();
  // Starting raises the count from 4 to 5 at once. Stopping by handle before the next frame keeps
  // it there.
  EXPECT_EQ(frames, 5);
}

}  // namespace
