#include "core/event_manager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Listeners that record who was called, in order.
struct Recorder {
  std::vector<std::string> calls;
  OTEventHandler handler(std::string name) {
    return [this, name](const std::string&, OTEventArgs&) { calls.push_back(name); };
  }
};

class EventBus : public ::testing::Test {
 protected:
  OTEventManager bus;
  Recorder log;
  int a = 0, b = 0, c = 0, d = 0;  // targets: only their addresses matter
};

TEST_F(EventBus, CallsNewestRegistrationFirst) {
  bus.AddEvent("Tag", log.handler("A"), &a);
  bus.AddEvent("Tag", log.handler("B"), &b);
  bus.ExecuteEvent("Tag");
  EXPECT_EQ(log.calls, (std::vector<std::string>{"B", "A"}));
}

TEST_F(EventBus, HandlersGetTheTagAndThePostersOwnArray) {
  OTEventArgs posted{std::any(7), std::any(std::string("x"))};
  const OTEventArgs* seen = nullptr;
  std::string seenTag;
  bus.AddEvent("Tag", [&](const std::string& tag, OTEventArgs& args) {
    seen = &args;
    seenTag = tag;
  }, &a);
  bus.ExecuteEvent("Tag", posted);
  EXPECT_EQ(seen, &posted);
  EXPECT_EQ(seenTag, "Tag");
}

TEST_F(EventBus, PostingATagNobodyListensToDoesNothing) {
  bus.AddEvent("Tag", log.handler("A"), &a);
  bus.ExecuteEvent("Other");
  EXPECT_TRUE(log.calls.empty());
}

TEST_F(EventBus, RemoveAllDuringDispatchSkipsTheTargetsHandlersNotYetReached) {
  bus.AddEvent("Tag", log.handler("A"), &a);
  bus.AddEvent("Tag", [&](const std::string&, OTEventArgs&) {
    log.calls.push_back("B");
    bus.RemoveAllEvent(&a);
    bus.RemoveAllEvent(&b);
  }, &b);
  bus.ExecuteEvent("Tag");
  EXPECT_EQ(log.calls, (std::vector<std::string>{"B"}));
  EXPECT_TRUE(bus.HasTarget(&a)) << "entries stay until the end of the frame";
  bus.Update();
  EXPECT_FALSE(bus.HasTarget(&a));
  EXPECT_FALSE(bus.HasTarget(&b));
  EXPECT_EQ(bus.ListenerCount("Tag"), 0u);
}

TEST_F(EventBus, ASecondRegistrationNeverReplacesTheFirstHandler) {
  struct Case {
    const char* name;
    bool removeFirst;
  } cases[] = {{"live entry", false}, {"entry marked for removal", true}};
  for (const auto& test : cases) {
    OTEventManager fresh;
    log.calls.clear();
    fresh.AddEvent("Tag", log.handler("first"), &a);
    if (test.removeFirst) fresh.RemoveEvent("Tag", &a);
    fresh.AddEvent("Tag", log.handler("second"), &a);
    fresh.Update();
    fresh.ExecuteEvent("Tag");
    EXPECT_EQ(log.calls, (std::vector<std::string>{"first"})) << test.name;
  }
}

TEST_F(EventBus, AListenerAddedDuringADispatchWaitsForTheNextPost) {
  bus.AddEvent("Tag", [&](const std::string&, OTEventArgs&) {
    log.calls.push_back("A");
    bus.AddEvent("Tag", log.handler("B"), &b);
  }, &a);
  bus.ExecuteEvent("Tag");
  EXPECT_EQ(log.calls, (std::vector<std::string>{"A"}));
  bus.ExecuteEvent("Tag");
  EXPECT_EQ(log.calls, (std::vector<std::string>{"A", "B", "A"}));
}

TEST_F(EventBus, AnEntryRevivedBeforeItIsReachedIsCalled) {
  bus.AddEvent("Tag", log.handler("A"), &a);
  bus.AddEvent("Tag", [&](const std::string&, OTEventArgs&) {
    bus.RemoveEvent("Tag", &a);
    bus.AddEvent("Tag", log.handler("ignored"), &a);
  }, &b);
  bus.ExecuteEvent("Tag");
  EXPECT_EQ(log.calls, (std::vector<std::string>{"A"}));
}

TEST_F(EventBus, PurgeMovesTheLastEntryIntoTheFreedPosition) {
  bus.AddEvent("Tag", log.handler("A"), &a);
  bus.AddEvent("Tag", log.handler("B"), &b);
  bus.AddEvent("Tag", log.handler("C"), &c);
  bus.AddEvent("Tag", log.handler("D"), &d);
  bus.RemoveEvent("Tag", &b);
  bus.Update();
  bus.ExecuteEvent("Tag");
  // [A, B, C, D] minus B is [A, D, C]: dispatched from the back.
  EXPECT_EQ(log.calls, (std::vector<std::string>{"C", "D", "A"}));
}

TEST_F(EventBus, APurgedTargetStartsANewListWhenItRegistersAgain) {
  bus.AddEvent("One", log.handler("one"), &a);
  bus.AddEvent("Two", log.handler("two"), &a);
  bus.RemoveEvent("One", &a);
  bus.Update();
  EXPECT_TRUE(bus.HasTarget(&a)) << "a target keeps its key while it has entries";
  bus.RemoveEvent("Two", &a);
  bus.Update();
  EXPECT_FALSE(bus.HasTarget(&a));
  bus.AddEvent("One", log.handler("again"), &a);
  bus.ExecuteEvent("One");
  bus.ExecuteEvent("Two");
  EXPECT_EQ(log.calls, (std::vector<std::string>{"again"}));
}

TEST_F(EventBus, RemovingWhatIsNotRegisteredChangesNothing) {
  bus.AddEvent("Tag", log.handler("A"), &a);
  bus.RemoveEvent("Other", &a);
  bus.RemoveEvent("Tag", &b);
  bus.RemoveAllEvent(&c);
  bus.Update();
  bus.ExecuteEvent("Tag");
  EXPECT_EQ(log.calls, (std::vector<std::string>{"A"}));
}

TEST_F(EventBus, AHandlersErrorEndsTheDispatchAndReachesThePoster) {
  bus.AddEvent("Tag", log.handler("A"), &a);
  bus.AddEvent("Tag", [](const std::string&, OTEventArgs&) { throw std::runtime_error("boom"); }, &b);
  EXPECT_THROW(bus.ExecuteEvent("Tag"), std::runtime_error);
  EXPECT_TRUE(log.calls.empty());
}

TEST_F(EventBus, NestedPostsAreDispatchedAtOnce) {
  bus.AddEvent("Outer", [&](const std::string&, OTEventArgs&) {
    log.calls.push_back("outer-begin");
    bus.ExecuteEvent("Inner");
    log.calls.push_back("outer-end");
  }, &a);
  bus.AddEvent("Inner", log.handler("inner"), &b);
  bus.ExecuteEvent("Outer");
  EXPECT_EQ(log.calls, (std::vector<std::string>{"outer-begin", "inner", "outer-end"}));
}

}  // namespace
