/*
 * Exercises an event bus on which handlers are registered under a tag for a target, posts reach
 * them from newest to oldest, and removal only marks an entry until Update() purges it. The usual
 * path is AddEvent, ExecuteEvent, a removal, then Update. Named handlers append to one shared
 * list, so comparing that list checks both who ran and in what order. Other cases cover interned
 * tags, reading typed arguments from a post, and member functions bound through a base class.
 */
#include "core/event_manager.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/object/object.h"

namespace {

// Listeners that record who was called, in order.
struct Recorder {
  std::vector<std::string> calls;
  OTEventHandler handler(std::string name) {
    // The handler keeps the recorder's address and its own copy of the name, so the recorder must
    // stay in place for as long as the handler can be called.
    return [this, name](const std::string&, OTEventArgs&) { calls.push_back(name); };
  }
};

// GoogleTest builds a new fixture for each TEST_F, so bus and list start empty. Interned tags are
// different: they last for the whole run.
class EventBus : public ::testing::Test {
 protected:
  OTEventManager bus;
  Recorder log;
  int a = 0, b = 0, c = 0, d = 0;  // targets: only their addresses matter
};

// A scene object that listens while it lives and stops when it goes, as components do.
struct SceneListener : engine::Object {
  SceneListener(OTEventManager& bus, Recorder& log, const std::string& name) : bus_(bus) {
    bus.AddEvent("Tag", log.handler(name), this);
  }
  // Marks the entries while the Object base is still whole, which matters because naming a target
  // reads the object.
  ~SceneListener() override { bus_.RemoveAllEvent(this); }
  OTEventManager& bus_;
};

// The allocator may hand a new object the address of one destroyed earlier in the frame, before
// the purge: the newcomer must get its own listener, not the dead one's revived with its handler.
TEST_F(EventBus, AnObjectBornAtADeadObjectsAddressListensWithItsOwnHandler) {
  // Raw storage puts both objects at one address for certain instead of hoping that the allocator
  // reuses it. The price is that the destructors must be called by hand.
  alignas(SceneListener) unsigned char storage[sizeof(SceneListener)];
  auto* first = new (storage) SceneListener(bus, log, "first");
  first->~SceneListener();
  auto* second = new (storage) SceneListener(bus, log, "second");
  // Fatal on purpose: with two different addresses the checks below would prove nothing.
  ASSERT_EQ(static_cast<void*>(first), static_cast<void*>(second));
  // The tag now holds a marked entry and a live one for the same address, and only the live one
  // may be called.
  bus.ExecuteEvent("Tag");
  EXPECT_EQ(log.calls, (std::vector<std::string>{"second"}));
  bus.Update();  // purges the dead one's entry only
  log.calls.clear();
  bus.ExecuteEvent("Tag");
  EXPECT_EQ(log.calls, (std::vector<std::string>{"second"}));
  // Taken while it lives: naming a target reads the object, which a dead one no longer is.
  const OTEventTarget secondTarget(second);
  second->~SceneListener();
  bus.Update();
  EXPECT_FALSE(bus.HasTarget(secondTarget));
  EXPECT_EQ(bus.ListenerCount("Tag"), 0u);
}

TEST_F(EventBus, CallsNewestRegistrationFirst) {
  bus.AddEvent("Tag", log.handler("A"), &a);
  bus.AddEvent("Tag", log.handler("B"), &b);
  bus.ExecuteEvent("Tag");
  // The list is [A, B] and is walked from the back, which gives B, then A.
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
  // Comparing addresses rather than contents shows that the handler gets the poster's array
  // itself, so a change a handler makes to it is visible to the poster.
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
  // Registered second and therefore reached first, so it can mark A's entry before the walk gets
  // there.
  bus.AddEvent("Tag", [&](const std::string&, OTEventArgs&) {
    log.calls.push_back("B");
    bus.RemoveAllEvent(&a);
    // Marks the entry whose own handler is running. The entry has to outlive the call, because the
    // lambda is still using its captures.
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
    // A separate bus for each row keeps the first row's entry out of the second.
    OTEventManager fresh;
    log.calls.clear();
    fresh.AddEvent("Tag", log.handler("first"), &a);
    if (test.removeFirst) fresh.RemoveEvent("Tag", &a);
    // Same target and tag as before: the call clears a removal mark if there is one, but the
    // handler it brings is dropped.
    fresh.AddEvent("Tag", log.handler("second"), &a);
    // Had the mark survived, this purge would take the entry away and the list below would be
    // empty.
    fresh.Update();
    fresh.ExecuteEvent("Tag");
    EXPECT_EQ(log.calls, (std::vector<std::string>{"first"})) << test.name;
  }
}

TEST_F(EventBus, AListenerAddedDuringADispatchWaitsForTheNextPost) {
  bus.AddEvent("Tag", [&](const std::string&, OTEventArgs&) {
    log.calls.push_back("A");
    // Runs on each post. The second time b is already registered, so the call does not replace its
    // handler.
    bus.AddEvent("Tag", log.handler("B"), &b);
  }, &a);
  bus.ExecuteEvent("Tag");
  EXPECT_EQ(log.calls, (std::vector<std::string>{"A"}));
  bus.ExecuteEvent("Tag");
  // The first post gives A. The second walks [A, B] from the back and adds B, then A.
  EXPECT_EQ(log.calls, (std::vector<std::string>{"A", "B", "A"}));
}

TEST_F(EventBus, AnEntryRevivedBeforeItIsReachedIsCalled) {
  bus.AddEvent("Tag", log.handler("A"), &a);
  bus.AddEvent("Tag", [&](const std::string&, OTEventArgs&) {
    // b is reached first, so a's entry is marked and revived before the walk arrives. The mark
    // counts at the moment an entry is reached, not when the dispatch starts, and the revived
    // entry keeps its old handler.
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
  // Without the purge the order would be D, C, A, and closing the gap by shifting would give the
  // same. C before D shows that the last entry was moved, so dispatch order can differ from
  // registration order after a removal.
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
  // Hearing "again" rather than "one" shows that the purge dropped the old handler; a mere revival
  // would have kept it.
  bus.ExecuteEvent("One");
  bus.ExecuteEvent("Two");
  EXPECT_EQ(log.calls, (std::vector<std::string>{"again"}));
}

TEST_F(EventBus, RemovingWhatIsNotRegisteredChangesNothing) {
  bus.AddEvent("Tag", log.handler("A"), &a);
  // Three kinds of miss follow: a known target under another tag, a known tag with another target,
  // and a target the bus has not seen at all.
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
  // B is newer and throws first, so the walk ends before it reaches A.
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
  // "inner" stands between the two outer marks, so a nested post runs to its end inside the
  // handler that made it and is not queued.
  EXPECT_EQ(log.calls, (std::vector<std::string>{"outer-begin", "inner", "outer-end"}));
}

TEST(EventTags, AreInternedOnceAndLookedUpWithoutAdding) {
  // The second name is put together at run time, so the match must come from the text and not from
  // a shared literal.
  const OTEventTag first("InternedOnce"), again(std::string("Interned") + "Once");
  EXPECT_EQ(first, again);
  EXPECT_EQ(first.index(), again.index());
  EXPECT_EQ(&first.name(), &again.name()) << "one copy of the name for the whole run";
  EXPECT_EQ(first, "InternedOnce");
  EXPECT_NE(first, OTEventTag("InternedTwice"));
  ASSERT_TRUE(OTEventTag::Find("InternedOnce"));
  EXPECT_EQ(*OTEventTag::Find("InternedOnce"), first);
  EXPECT_FALSE(OTEventTag::Find("NeverInterned"));
  // Repeats the lookup above: had the first one added the name, this one would find it.
  EXPECT_FALSE(OTEventTag::Find("NeverInterned")) << "looking a name up does not add it";
}

TEST_F(EventBus, ATagConstantAndItsStringReachTheSameListeners) {
  const OTEventTag tag("Tag");
  std::string heard;
  bus.AddEvent(tag, [&](const std::string& t, OTEventArgs&) { heard += t + ";"; }, &a);
  bus.AddEvent("Tag", log.handler("by string"), &b);
  bus.ExecuteEvent(tag);
  bus.ExecuteEvent(std::string("Tag"));
  EXPECT_EQ(heard, "Tag;Tag;");
  EXPECT_EQ(log.calls, (std::vector<std::string>{"by string", "by string"}));
  // Removal crosses the two forms: a was registered by constant and goes by string, b the other
  // way round.
  bus.RemoveEvent("Tag", &a);
  bus.RemoveEvent(tag, &b);
  bus.Update();
  EXPECT_EQ(bus.ListenerCount("Tag"), 0u);
}

// The tag lists are found by index in a table that grows as tags are registered: a handler that
// registers many new tags during a dispatch must not disturb the dispatch in progress.
TEST_F(EventBus, TagsRegisteredDuringADispatchLeaveItIntact) {
  // Sized once, up front, because the addresses of its elements serve as 64 distinct targets.
  std::vector<int> newcomers(64);
  bus.AddEvent("Tag", log.handler("A"), &a);
  bus.AddEvent("Tag", [&](const std::string&, OTEventArgs&) {
    log.calls.push_back("B");
    for (std::size_t i = 0; i < newcomers.size(); ++i)
      bus.AddEvent("Grown" + std::to_string(i), log.handler("never"), &newcomers[i]);
  }, &b);
  bus.ExecuteEvent("Tag");
  EXPECT_EQ(log.calls, (std::vector<std::string>{"B", "A"}));
  // a, b and the 64 newcomers make 66, which confirms that the registrations inside the handler
  // took effect.
  EXPECT_EQ(bus.TargetCount(), 2u + newcomers.size());
}

TEST(EventArgs, AValueIsReadOnlyWhereThePostHasItAndOfTheTypeAsked) {
  int target = 0;
  // By position the post holds an int, a bool, a const char* and an int*. The literal is stored as
  // a pointer, so asking for a std::string at position 2 finds nothing: the type must match
  // exactly and no conversion is tried.
  OTEventArgs post{std::any(3), std::any(true), std::any("text"), std::any(&target)};
  // Rows that read a value test the pointer first, so a failed lookup gives false instead of a
  // null dereference.
  struct Case {
    const char* name;
    bool found;
    bool expected;
  } cases[] = {
      {"the right type", OTEventArg<int>(post, 0) && *OTEventArg<int>(post, 0) == 3, true},
      {"a pointer", OTEventArg<int*>(post, 3) && *OTEventArg<int*>(post, 3) == &target, true},
      {"an int read as a bool", OTEventArg<bool>(post, 0) != nullptr, false},
      {"a bool read as an int", OTEventArg<int>(post, 1) != nullptr, false},
      {"a literal read as a string", OTEventArg<std::string>(post, 2) != nullptr, false},
      {"past the end", OTEventArg<int>(post, 4) != nullptr, false},
      {"an empty post", OTEventArg<int>(OTEventArgs{}, 0) != nullptr, false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.found, c.expected) << c.name;
}

// A listener whose handler lives in its second base, so a pointer to that base is not the
// listener's own address.
struct Named {
  virtual ~Named() = default;
  std::string name = "panel";
};
struct Listener {
  virtual ~Listener() = default;
  std::vector<std::string> heard;
  // Records the tag with the first argument, or with "?" when that argument is absent or not an
  // int.
  void onTag(const std::string& tag, OTEventArgs& args) {
    const int* n = OTEventArg<int>(args, 0);
    heard.push_back(tag + ":" + (n ? std::to_string(*n) : "?"));
  }
};
struct Panel : Named, Listener {};

TEST_F(EventBus, ABoundMemberFunctionHearsItsPostsUntilItsObjectRemovesIt) {
  Panel panel;
  // Confirms that the two addresses differ; if they were equal, a wrong base conversion in the
  // binding would go unnoticed.
  ASSERT_NE(static_cast<const void*>(static_cast<Listener*>(&panel)), static_cast<const void*>(&panel));
  // The function belongs to the Listener part, but the target is the Panel's own address, and
  // removal must name that same address.
  bus.AddEvent("Tag", OTBind(&panel, &Listener::onTag), &panel);
  bus.ExecuteEvent("Tag", OTEventArgs{7});
  bus.ExecuteEvent("Tag", OTEventArgs{std::string("seven")});
  EXPECT_EQ(panel.heard, (std::vector<std::string>{"Tag:7", "Tag:?"}));
  bus.RemoveAllEvent(&panel);
  bus.Update();
  bus.ExecuteEvent("Tag", OTEventArgs{8});
  // Still two entries: the post of 8 found nobody.
  EXPECT_EQ(panel.heard.size(), 2u);
  EXPECT_FALSE(bus.HasTarget(&panel));
}

}  // namespace
