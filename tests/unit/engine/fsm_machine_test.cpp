// The machine's rules: callback order, FINISHED, consumed and queued events, restart when
// enabled, event targets, the loop guard, switching state.
#include "engine/fsm/fsm_inspect.h"
#include "engine/fsm/state_machine.h"
#include "engine/object/registry.h"
#include "engine/platform/log.h"
#include "fsm_support.h"

using namespace engine;
using fsmtest::calls;
using fsmtest::objectWith;

namespace {

// Records "<label>.<callback>" and does what its fields ask.
class SpyAction : public FsmStateAction {
 public:
  // The JSON names the action by this string. What it does is set by its fields, so one class can
  // play each part the tests need.
  static constexpr const char* kClassName = "SpyAction";
  std::string label = "spy";
  int finishAfter = 0;      // updates before finishing; 0 = on entering, -1 = never
  std::string consume;      // an event it consumes
  // A field left out still goes to sendEvent() as an empty event; the recorded calls show that no
  // action hears of it.
  FsmEvent sendOnEnter;     // sent to its own machine on entering
  FsmEvent sendOnUpdate;    // sent on its first update

  static void reflect(ClassBuilder<SpyAction>& b) {
    b.field("label", &SpyAction::label)
        .field("finishAfter", &SpyAction::finishAfter)
        .field("consume", &SpyAction::consume)
        .field("sendOnEnter", &SpyAction::sendOnEnter)
        .field("sendOnUpdate", &SpyAction::sendOnUpdate);
  }
  // The machine creates the actions of its states up front: the first test expects "b.create"
  // before "a1.enter", although B is entered much later.
  void onCreate() override { calls().push_back(label + ".create"); }
  // The event is sent before finish(), so an action doing both has its own event served ahead of
  // FINISHED. The test with LEAVE depends on this order.
  void onEnter() override {
    calls().push_back(label + ".enter");
    // The same action object is used when its state is entered again. Without the reset, an action
    // with finishAfter 2 would go on to 3, miss the equality in onUpdate() and not finish.
    updates_ = 0;
    sendEvent(sendOnEnter);
    if (finishAfter == 0) finish();
  }
  void onUpdate() override {
    calls().push_back(label + ".update");
    // The increment inside the condition also feeds the next line. With finishAfter 2, the first
    // update sends and the second finishes; 0 and -1 are not matched here because the count is
    // already 1 or more.
    if (++updates_ == 1) sendEvent(sendOnUpdate);
    if (updates_ == finishAfter) finish();
  }
  void onExit() override { calls().push_back(label + ".exit"); }
  // Returning true consumes the event and keeps the machine from following a transition for it.
  // The call is recorded either way, FINISHED included. With `consume` left empty, a named event
  // passes through.
  bool onEvent(const FsmEvent& e) override {
    calls().push_back(label + ".event:" + e.name);
    return e.name == consume;
  }

 private:
  int updates_ = 0;
};

using Machine = fsmtest::FsmTestWith<SpyAction>;

TEST_F(Machine, CallbacksRunInOrderAndFinishedFollowsTheLastFinish) {
  auto* o = build(objectWith(R"({"states": [
      {"name": "A", "actions": [{"type": "SpyAction", "label": "a1", "finishAfter": 1},
                                {"type": "SpyAction", "label": "a2", "finishAfter": 2}],
       "transitions": {"FINISHED": "B"}},
      {"name": "B", "actions": [{"type": "SpyAction", "label": "b", "finishAfter": -1}]}]})"));
  frames(4);
  // Frame one enters A and updates both actions, which finishes a1. Frame two updates a2 alone,
  // and its finish brings FINISHED, both exits and "b.enter". B gets its updates in frames three
  // and four. Actions that have finished still hear events until the state is left.
  EXPECT_EQ(calls(), (std::vector<std::string>{"a1.create", "a2.create", "b.create", "a1.enter", "a2.enter",
                                               "a1.update", "a2.update", "a2.update", "a1.event:FINISHED",
                                               "a2.event:FINISHED", "a1.exit", "a2.exit", "b.enter", "b.update",
                                               "b.update"}));
  EXPECT_EQ(fsm(o).activeStateName(), "B");
}

TEST_F(Machine, StatesWithoutActionsFinishAtOnce) {
  auto* o = build(objectWith(R"({"states": [
      {"name": "A", "transitions": {"FINISHED": "B"}},
      {"name": "B", "transitions": {"FINISHED": "C"}},
      {"name": "C", "actions": [{"type": "SpyAction", "finishAfter": -1}]}]})"));
  // One frame is enough for both hops: a state without actions finishes on being entered, and the
  // chain is followed until C, whose action stays busy.
  frames(1);
  EXPECT_EQ(fsm(o).activeStateName(), "C");
}

TEST_F(Machine, AConsumedEventFiresNoTransitionOthersStillDo) {
  auto* o = build(objectWith(R"({"states": [
      {"name": "A", "actions": [{"type": "SpyAction", "label": "a", "consume": "EATEN", "finishAfter": -1}],
       "transitions": {"EATEN": "B", "GO": "C"}},
      {"name": "B"}, {"name": "C"}]})"));
  frames(1);
  auto& m = fsm(o);
  m.sendEvent("EATEN");
  EXPECT_EQ(m.activeStateName(), "A");
  m.sendEvent("GO");
  EXPECT_EQ(m.activeStateName(), "C");
  // Actions see an event before transitions are looked up. EATEN reaches the action but no exit
  // follows it; GO is not consumed, so the exit comes right after.
  EXPECT_EQ(calls(), (std::vector<std::string>{"a.create", "a.enter", "a.update", "a.event:EATEN", "a.event:GO", "a.exit"}));
}

TEST_F(Machine, EventsSentDuringAStateChangeRunAfterIt) {
  // b1 sends NEXT while B is being entered: b2 is still entered before the machine moves on.
  auto* o = build(objectWith(R"({"states": [
      {"name": "A", "transitions": {"GO": "B"}, "actions": [{"type": "SpyAction", "label": "a", "finishAfter": -1}]},
      {"name": "B", "transitions": {"NEXT": "C"},
       "actions": [{"type": "SpyAction", "label": "b1", "sendOnEnter": "NEXT"},
                   {"type": "SpyAction", "label": "b2", "finishAfter": -1}]},
      {"name": "C", "actions": [{"type": "SpyAction", "label": "c", "finishAfter": -1}]}]})"));
  frames(1);
  // Drops the create, enter and update calls of the first frame, so the list below holds just what
  // GO sets off.
  calls().clear();
  fsm(o).sendEvent("GO");
  // The sender outside the machine sees the whole chain done.
  EXPECT_EQ(fsm(o).activeStateName(), "C");
  // NEXT waits in the queue until b2 is entered, then goes to both actions of B. Delivered at
  // once, it would make b1 leave a state that is only half entered.
  EXPECT_EQ(calls(), (std::vector<std::string>{"a.event:GO", "a.exit", "b1.enter", "b2.enter", "b1.event:NEXT",
                                               "b2.event:NEXT", "b1.exit", "b2.exit", "c.enter"}));
}

TEST_F(Machine, AnEventSentFromAnUpdateStopsTheOtherActionsOfTheState) {
  auto* o = build(objectWith(R"({"states": [
      {"name": "A", "transitions": {"GO": "B"},
       "actions": [{"type": "SpyAction", "label": "a1", "finishAfter": -1, "sendOnUpdate": "GO"},
                   {"type": "SpyAction", "label": "a2", "finishAfter": -1}]},
      {"name": "B"}]})"));
  frames(1);
  EXPECT_EQ(fsm(o).activeStateName(), "B");
  // a1 comes first in the list and its GO leaves A in the middle of the updates, so a2 is entered
  // and exited without being updated.
  EXPECT_EQ(std::count(calls().begin(), calls().end(), "a2.update"), 0);
}

TEST_F(Machine, FinishedIsDroppedWhenAnEarlierEventLeftTheState) {
  // B's action sends LEAVE and finishes on entering: LEAVE wins, FINISHED of B is stale.
  auto* o = build(objectWith(R"({"states": [
      {"name": "A", "transitions": {"FINISHED": "B"}},
      {"name": "B", "transitions": {"LEAVE": "C", "FINISHED": "D"},
       "actions": [{"type": "SpyAction", "sendOnEnter": "LEAVE"}]},
      {"name": "C", "transitions": {"GO": "D"}, "actions": [{"type": "SpyAction", "finishAfter": -1}]},
      {"name": "D"}]})"));
  // D would mean that FINISHED was served ahead of LEAVE. The second frame gives a leftover
  // FINISHED time to show itself.
  frames(2);
  EXPECT_EQ(fsm(o).activeStateName(), "C");
}

TEST_F(Machine, GlobalTransitionsApplyWhenTheStateHasNone) {
  auto* o = build(objectWith(R"({"globalTransitions": {"RESET": "A", "GO": "C"}, "states": [
      {"name": "A", "transitions": {"GO": "B"}, "actions": [{"type": "SpyAction", "finishAfter": -1}]},
      {"name": "B", "actions": [{"type": "SpyAction", "finishAfter": -1}]},
      {"name": "C", "actions": [{"type": "SpyAction", "finishAfter": -1}]}]})"));
  frames(1);
  auto& m = fsm(o);
  m.sendEvent("GO");  // the state's own transition wins
  EXPECT_EQ(m.activeStateName(), "B");
  // B has no transition of its own for GO, so the same event now falls back to the global one and
  // leads to C.
  m.sendEvent("GO");
  EXPECT_EQ(m.activeStateName(), "C");
  m.sendEvent("RESET");
  EXPECT_EQ(m.activeStateName(), "A");
}

// The machine is moved to B, then its object is switched off and on. Starting over brings it back
// to the start state A; resuming keeps B.
TEST_F(Machine, RestartWhenEnabledChoosesBetweenStartOverAndResume) {
  struct Case {
    const char* flag;
    const char* expected;
  } cases[] = {{"true", "A"}, {"false", "B"}};
  for (auto& c : cases) {
    World::get().reset();
    auto* o = build(objectWith(std::string(R"({"restartOnEnable": )") + c.flag + R"(, "states": [
        {"name": "A", "transitions": {"GO": "B"}, "actions": [{"type": "SpyAction", "finishAfter": -1}]},
        {"name": "B", "actions": [{"type": "SpyAction", "finishAfter": -1}]}]})"));
    frames(1);
    fsm(o).sendEvent("GO");
    o->setActive(false);
    fsm(o).sendEvent("IGNORED_WHILE_INACTIVE");
    o->setActive(true);
    // The state is read after a frame, which gives the enabled machine the chance to start over.
    frames(1);
    EXPECT_EQ(fsm(o).activeStateName(), c.expected) << "restartOnEnable " << c.flag;
  }
}

TEST_F(Machine, EventTargetsReachSelfAnotherObjectANamedMachineOrEveryone) {
  // Sender's machine "Send" sends PING on entering its state Send; whoever gets it moves to Got.
  auto receiver = [](const char* name) {
    // The std::string at the front makes the chain of + valid. The name goes between quotes that
    // belong to the JSON, so it must need no escaping.
    return std::string(R"({"name": ")") + name + R"(", "states": [
        {"name": "Wait", "transitions": {"PING": "Got"}, "actions": [{"type": "SpyAction", "finishAfter": -1}]},
        {"name": "Got", "actions": [{"type": "SpyAction", "finishAfter": -1}]}]})";
  };
  // `target` is pasted into the JSON as it stands, so the plain words carry their own quotes.
  // "self" means the sending machine, not its object: Sender's other machine stays in Wait. An
  // object without a machine name reaches both of its machines, and a broadcast includes the
  // sender.
  struct Case {
    const char* target;
    std::vector<std::string> reached;  // "Object:Machine" that end in Got
  } cases[] = {
      {R"("self")", {"Sender:Send"}},
      {R"({"object": {"ref": "Other"}})", {"Other:M1", "Other:M2"}},
      {R"({"object": {"ref": "Other"}, "machine": "M2"})", {"Other:M2"}},
      {R"("broadcast")", {"Sender:Self", "Sender:Send", "Other:M1", "Other:M2", "Far:M1"}},
  };
  for (auto& c : cases) {
    World::get().reset();
    auto* root = build(std::string(R"({"name": "Root", "children": [
        {"name": "Sender", "stateMachines": [)") + receiver("Self") + R"(, {"name": "Send", "states": [
            {"name": "Idle", "transitions": {"FIRE": "Send"}, "actions": [{"type": "SpyAction", "finishAfter": -1}]},
            {"name": "Send", "actions": [{"type": "SendEvent", "event": "PING", "target": )" + c.target + R"(}],
             "transitions": {"PING": "Got"}},
            {"name": "Got", "actions": [{"type": "SpyAction", "finishAfter": -1}]}]}]},
        {"name": "Other", "stateMachines": [)" + receiver("M1") + "," + receiver("M2") + R"(]},
        {"name": "Far", "stateMachines": [)" + receiver("M1") + R"(]}]})");
    // Lets each machine enter its waiting state first. Send starts in Idle for the same reason:
    // the PING goes out when the test sends FIRE, with the receivers already listening.
    frames(1);
    fsm(root->find("Sender"), "Send").sendEvent("FIRE");
    std::vector<std::string> reached;
    // The lists are compared in order, so `reached` must follow the tree: children as listed, and
    // the machines of one object as declared.
    for (auto* c2 : collectStateMachines({root}))
      if (c2->machine().activeStateName() == "Got") reached.push_back(c2->objectName() + ":" + c2->machineName());
    EXPECT_EQ(reached, c.reached) << "target " << c.target;
  }
}

TEST_F(Machine, TheLoopGuardStopsAMachineThatNeverSettles) {
  LogCapture log;
  // The second argument names the object and the "name" in the JSON names the machine, giving the
  // "Wheel:Spinner" of the message. Neither state has actions, so both finish at once and the hops
  // would go on without end inside one frame.
  auto* o = build(objectWith(R"({"name": "Spinner", "states": [
      {"name": "Ping", "transitions": {"FINISHED": "Pong"}},
      {"name": "Pong", "transitions": {"FINISHED": "Ping"}}]})", "Wheel"));
  frames(2);
  auto& m = fsm(o);
  EXPECT_FALSE(m.running());
  EXPECT_TRUE(log.contains("Wheel:Spinner changed state more than 1000 times in one frame")) << log.lines().size();
  // Which of the two states the guard stops in depends on how the hops are counted, so either is
  // accepted.
  EXPECT_TRUE(log.contains("(in state \"Pong\")") || log.contains("(in state \"Ping\")"));
  m.sendEvent("ANYTHING");  // a stopped machine ignores events
}

TEST_F(Machine, SwitchStateStartStateAndInitialised) {
  auto* o = build(objectWith(R"({"states": [
      {"name": "A", "actions": [{"type": "SpyAction", "label": "a", "finishAfter": -1}]},
      {"name": "B", "actions": [{"type": "SpyAction", "label": "b", "finishAfter": -1}]}]})"));
  auto* c = StateMachineComponent::find(o);
  EXPECT_FALSE(c->machine().initialised());
  // A switch is refused before the first frame has started the machine, and the caller learns it
  // from the false.
  EXPECT_FALSE(c->switchState("B"));  // not running yet: callers set the start state instead
  c->machine().setStartState("B");
  frames(1);
  EXPECT_TRUE(c->machine().initialised());
  EXPECT_EQ(c->machine().activeStateName(), "B");
  EXPECT_TRUE(c->switchState("A"));
  EXPECT_EQ(c->machine().activeStateName(), "A");
  EXPECT_TRUE(c->switchState("A"));  // switching to the active state re-enters it
  // The machine started in B, so neither entry comes from the start: one is the switch from B, the
  // other the switch from A to itself.
  EXPECT_EQ(std::count(calls().begin(), calls().end(), "a.enter"), 2);
  LogCapture log;
  // An unknown name is reported in the log and by the return value, not by an exception.
  EXPECT_FALSE(c->switchState("Nowhere"));
  EXPECT_TRUE(log.contains("unknown state \"Nowhere\""));
}

TEST_F(Machine, EventsForAMachineThatHasNotStartedWaitForItsStart) {
  auto* o = build(objectWith(R"({"states": [
      {"name": "A", "transitions": {"GO": "B"}, "actions": [{"type": "SpyAction", "finishAfter": -1}]},
      {"name": "B", "actions": [{"type": "SpyAction", "finishAfter": -1}]}]})"));
  // No frame has run, so no state is active yet. The event is kept, and the first frame enters A
  // and then follows GO to B; were it dropped, the machine would still be in A.
  fsm(o).sendEvent("GO");
  frames(1);
  EXPECT_EQ(fsm(o).activeStateName(), "B");
}

}  // namespace
