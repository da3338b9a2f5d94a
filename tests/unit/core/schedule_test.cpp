/*
 * Exercises a scheduler whose Update() calls its entries in order of rising priority, either in
 * each pass or at timed intervals. An entry is known by its bound object, its function and its
 * target, and registering it again changes the existing one. Removal marks an entry, which is gone
 * by the end of the next pass, while an entry added during a pass waits for the following one.
 * Owners record their name and the time they are given, and the tests step the frames by hand.
 */
#include "core/schedule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// An owner with several callbacks; each records its name (and the time it was given).
struct Owner {
  std::vector<std::string>* calls = nullptr;
  std::vector<float> given;
  std::string name;
  OTSchedule* schedule = nullptr;

  void tick(float dlt) {
    given.push_back(dlt);
    if (calls) calls->push_back(name);
  }
  void tickAndRemove(float dlt) {
    tick(dlt);
    // A handler bound afresh equals the registered one, so the owner need not keep the original to
    // remove it.
    schedule->RemoveSchedule(OTLoopHandler::Bind<&Owner::tickAndRemove>(this), this);
  }
  void tickAndAdd(float dlt) {
    tick(dlt);
    // Adds tick, a different function from the one running, so a second entry appears. Later runs
    // find it already there.
    schedule->AddScheduleEntry(OTLoopHandler::Bind<&Owner::tick>(this), this, false);
  }
  OTLoopHandler tickHandler() { return OTLoopHandler::Bind<&Owner::tick>(this); }
};

class Scheduler : public ::testing::Test {
 protected:
  // Bind handlers only once the owner sits in its final variable, because they hold its address.
  Owner owner(std::string name) {
    Owner o;
    o.calls = &calls;
    o.name = std::move(name);
    o.schedule = &schedule;
    return o;
  }
  void frames(int n, float dlt) {
    for (int i = 0; i < n; ++i) schedule.Update(dlt);
  }
  OTSchedule schedule;
  std::vector<std::string> calls;
};

TEST_F(Scheduler, LowerPrioritiesRunFirst) {
  Owner render = owner("render"), timer = owner("timer"), frame = owner("frame");
  // Registered in the reverse of the expected order, so only the priorities can produce the
  // result.
  schedule.AddScheduleRender(render.tickHandler(), &render, false);
  schedule.AddScheduleTimer(timer.tickHandler(), &timer, 0.0f, false);  // priority 1000
  schedule.AddScheduleEntry(frame.tickHandler(), &frame, false);        // priority 500
  schedule.Update(0.1f);
  EXPECT_EQ(calls, (std::vector<std::string>{"frame", "timer", "render"}));
}

TEST_F(Scheduler, AnEntryThatRemovesItselfRunsInThisPassOnly) {
  Owner o = owner("self");
  schedule.AddScheduleEntry(OTLoopHandler::Bind<&Owner::tickAndRemove>(&o), &o, false);
  frames(3, 0.1f);
  EXPECT_EQ(calls.size(), 1u);
  EXPECT_EQ(schedule.Count(), 0u);
}

TEST_F(Scheduler, AnEntryAddedDuringAPassFirstRunsInTheNext) {
  Owner o = owner("o");
  schedule.AddScheduleEntry(OTLoopHandler::Bind<&Owner::tickAndAdd>(&o), &o, false);
  schedule.Update(0.1f);
  EXPECT_EQ(calls.size(), 1u);
  schedule.Update(0.1f);
  // The first pass makes one call. The second runs both entries, and 1 + 2 gives 3.
  EXPECT_EQ(calls.size(), 3u);
}

TEST_F(Scheduler, AFiniteTimerFiresOncePerIntervalWithZeroThenGoes) {
  Owner o = owner("timer");
  // The numbers are an interval of 1 s, no delay, 3 firings and priority 1000.
  schedule.AddScheduleTimer(o.tickHandler(), &o, 1.0f, 0.0f, 3, 1000, false);
  std::vector<int> firedIn;
  for (int frame = 1; frame <= 8; ++frame) {
    std::size_t before = o.given.size();
    schedule.Update(0.5f);
    if (o.given.size() > before) firedIn.push_back(frame);
  }
  EXPECT_EQ(firedIn, (std::vector<int>{2, 4, 6})) << "each full second of half-second frames";
  // A timer's callback is given 0, not the frame's 0.5.
  EXPECT_EQ(o.given, (std::vector<float>{0, 0, 0}));
  EXPECT_EQ(schedule.Count(), 0u);
}

TEST_F(Scheduler, TimersWithoutARepeatCountNeverStop) {
  for (int repeat : {0, -1}) {
    OTSchedule fresh;
    // This owner has no shared call list, which tick() allows for, so only the given times are
    // recorded.
    Owner o;
    fresh.AddScheduleTimer(o.tickHandler(), &o, 1.0f, 0.0f, repeat, 1000, false);
    for (int i = 0; i < 20; ++i) fresh.Update(1.0f);
    EXPECT_EQ(o.given.size(), 20u) << "repeat " << repeat;
    EXPECT_EQ(fresh.Count(), 1u) << "repeat " << repeat;
  }
}

TEST_F(Scheduler, ADelayedTimerFiresWhenTheDelayIsReachedThenEveryInterval) {
  Owner o = owner("t");
  // An interval of 1 s after a delay of 2 s. The firing in frame 5 carries nothing over: a
  // remainder of 1.0 would fire again in frame 6, not 7.
  schedule.AddScheduleTimer(o.tickHandler(), &o, 1.0f, 2.0f, -1, 1000, false);
  std::vector<int> firedIn;
  for (int frame = 1; frame <= 9; ++frame) {
    std::size_t before = o.given.size();
    schedule.Update(0.5f);
    if (o.given.size() > before) firedIn.push_back(frame);
  }
  // Delay reached at 2.0 s (frame 4, elapsed back to 1.5), then 2.0 >= 1 (frame 5), then every
  // second frame.
  EXPECT_EQ(firedIn, (std::vector<int>{4, 5, 7, 9}));
}

TEST_F(Scheduler, AtMostOneFiringPerFrameHoweverLongTheFrame) {
  Owner o = owner("t");
  schedule.AddScheduleTimer(o.tickHandler(), &o, 0.1f, false);
  // The frame spans about fifty intervals, and the missed firings are not made up.
  schedule.Update(5.0f);
  EXPECT_EQ(o.given.size(), 1u);
}

TEST_F(Scheduler, RegisteringAgainOnlyChangesThePauseFlag) {
  Owner low = owner("low"), high = owner("high");
  // Registered first although it has the higher priority number, so registration order cannot
  // explain the result below.
  schedule.AddScheduleEntry(high.tickHandler(), &high, 700, false);
  schedule.AddScheduleEntry(low.tickHandler(), &low, 600, false);
  schedule.AddScheduleEntry(low.tickHandler(), &low, 900, true);  // priority ignored, now paused
  schedule.Update(0.1f);
  EXPECT_EQ(calls, (std::vector<std::string>{"high"}));
  schedule.AddScheduleEntry(low.tickHandler(), &low, 900, false);
  calls.clear();
  schedule.Update(0.1f);
  EXPECT_EQ(calls, (std::vector<std::string>{"low", "high"})) << "still priority 600";
  EXPECT_EQ(schedule.Entries(&low).size(), 1u);
}

TEST_F(Scheduler, RegisteringATimerAgainResetsIt) {
  Owner o = owner("t");
  schedule.AddScheduleTimer(o.tickHandler(), &o, 1.0f, 0.0f, 2, 1000, false);
  frames(1, 1.0f);
  // One of the two firings is used up by now. The reset grants two again, so the total is 3 where
  // it would otherwise stop at 2.
  schedule.AddScheduleTimer(o.tickHandler(), &o, 1.0f, 0.0f, 2, 1000, false);
  frames(5, 1.0f);
  EXPECT_EQ(o.given.size(), 3u) << "one before the reset, two after it";
}

TEST_F(Scheduler, PauseAndResumeAffectOnlyLiveEntries) {
  Owner o = owner("o");
  schedule.AddScheduleEntry(o.tickHandler(), &o, false);
  schedule.PauseShcedule(o.tickHandler(), &o);
  schedule.Update(0.1f);
  EXPECT_TRUE(calls.empty());
  schedule.ResumeShcedule(o.tickHandler(), &o);
  schedule.Update(0.1f);
  EXPECT_EQ(calls.size(), 1u);
  schedule.RemoveSchedule(o.tickHandler(), &o);
  // The entry is already marked for removal, and resuming does not bring it back; only registering
  // it again does.
  schedule.ResumeShcedule(o.tickHandler(), &o);
  schedule.Update(0.1f);
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(Scheduler, AMarkedEntryRegisteredAgainBeforeThePassSurvives) {
  Owner o = owner("o");
  schedule.AddScheduleEntry(o.tickHandler(), &o, false);
  schedule.RemoveSchedule(o.tickHandler(), &o);
  // Clears the mark, so the pass neither skips nor drops the entry.
  schedule.AddScheduleEntry(o.tickHandler(), &o, false);
  frames(2, 0.1f);
  EXPECT_EQ(calls.size(), 2u);
  EXPECT_EQ(schedule.Count(), 1u);
}

TEST_F(Scheduler, CallbacksAreIdentifiedByObjectAndFunction) {
  Owner first = owner("first"), second = owner("second");
  // Same function, two objects, one shared target: two entries.
  schedule.AddScheduleEntry(first.tickHandler(), &first, false);
  schedule.AddScheduleEntry(second.tickHandler(), &first, false);
  // Registered paused, so it counts as a third entry but makes no call.
  schedule.AddScheduleEntry(OTLoopHandler::Bind<&Owner::tickAndAdd>(&first), &first, true);
  EXPECT_EQ(schedule.Entries(&first).size(), 3u);
  // Names the second object's callback, so the first object's entry under the same target must
  // stay.
  schedule.RemoveSchedule(second.tickHandler(), &first);
  schedule.Update(0.1f);
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
}

TEST_F(Scheduler, RemoveAllDropsEveryEntryOfTheTargetAtTheEndOfThePass) {
  Owner o = owner("o"), other = owner("other");
  schedule.AddScheduleEntry(o.tickHandler(), &o, false);
  schedule.AddScheduleRender(OTLoopHandler::Bind<&Owner::tickAndAdd>(&o), &o, false);
  schedule.AddScheduleEntry(other.tickHandler(), &other, false);
  schedule.RemoveAllSchedule(&o);
  // The entries are marked before the pass, so neither of the owner's callbacks runs in it, and
  // the pass then drops both.
  schedule.Update(0.1f);
  EXPECT_EQ(calls, (std::vector<std::string>{"other"}));
  EXPECT_TRUE(schedule.Entries(&o).empty());
  EXPECT_EQ(schedule.Count(), 1u);
}

TEST_F(Scheduler, IdsCountUpFromTheLastOneHandedOut) {
  Owner o = owner("o");
  // The counter is static and has moved on with earlier tests, so the check is relative and not
  // against a fixed number.
  int before = OTBasicSchedule::Schedule_ID;
  schedule.AddScheduleEntry(o.tickHandler(), &o, false);
  EXPECT_EQ(schedule.Find(o.tickHandler(), &o)->ID(), before + 1);
}

}  // namespace
