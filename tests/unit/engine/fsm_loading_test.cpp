// Building machines from scene JSON: parameters bound to variables, constants and none, and
// the errors authors get for bad data.
#include "engine/fsm/state_machine.h"
#include "engine/object/registry.h"
#include "fsm_support.h"

using namespace engine;
using fsmtest::objectWith;

namespace {

// Holds one parameter of each kind, to look at how they were read.
class ProbeAction : public FsmStateAction {
 public:
  // Scene JSON asks for the action by this string as its "type", and the build errors quote it as
  // the class name.
  static constexpr const char* kClassName = "ProbeAction";
  // A default that is neither 0 nor none shows whether a parameter left out of the data keeps what
  // the class set. The parameters below have no initial value, and those a test leaves out read as
  // none, the owner or the machine itself.
  FsmInt count{7};
  FsmFloat speed;
  FsmString label;
  FsmObject thing;
  FsmVector3 where;
  FsmOwnerDefault gameObject;
  FsmEventTarget target;
  FsmArgument argument;

  // These names are the keys in the JSON and also the last part of the path in an error, as in
  // "/actions/0/count".
  static void reflect(ClassBuilder<ProbeAction>& b) {
    b.field("count", &ProbeAction::count)
        .field("speed", &ProbeAction::speed)
        .field("label", &ProbeAction::label)
        .field("thing", &ProbeAction::thing)
        .field("where", &ProbeAction::where)
        .field("gameObject", &ProbeAction::gameObject)
        .field("target", &ProbeAction::target)
        .field("argument", &ProbeAction::argument);
  }
};

using Loading = fsmtest::FsmTestWith<ProbeAction>;

// Picks the first action of the first state with an unchecked cast, so the test's JSON must put a
// ProbeAction exactly there.
ProbeAction& probe(StateMachine& m) { return static_cast<ProbeAction&>(*m.states()[0]->actions()[0]); }

TEST_F(Loading, ParametersHoldConstantsBindingsOrNone) {
  // Bindings are resolved by name while the machine is built, so the global must be declared
  // first.
  FsmGlobals::variables().add("TestStage", FsmVarType::Int)->set(4);
  auto* o = build(R"({"name": "Desk", "children": [{"name": "Key"}], "stateMachines": [{
      "variables": {"speed": {"type": "float", "value": 1.5}, "pick": {"type": "object"}},
      "states": [{"name": "A", "actions": [{"type": "ProbeAction",
        "count": {"global": "TestStage"}, "speed": {"var": "speed"}, "label": null,
        "thing": {"ref": "Key"}, "gameObject": {"var": "pick"}, "target": {"object": "owner", "machine": "Other"},
        "argument": 2.5}]}]}]})");
  auto& m = fsm(o);
  auto& p = probe(m);
  EXPECT_TRUE(p.count.isGlobal());
  EXPECT_EQ(p.count.value(), 4);
  p.count.setValue(5);  // writes through to the global
  EXPECT_EQ(FsmGlobals::findInt("TestStage")->get<int>(), 5);
  EXPECT_EQ(p.speed.value(), 1.5f);
  EXPECT_TRUE(p.label.isNone());
  EXPECT_TRUE(p.where.isNone());  // left out
  // The reference was turned into the child object during the build; the parameter holds the
  // object, not its name.
  EXPECT_EQ(p.thing.value().get(), o->find("Key"));
  EXPECT_FALSE(p.gameObject.useOwner);
  EXPECT_EQ(m.resolveObject(p.gameObject), nullptr);  // the variable holds none yet
  // The binding is read again on each resolve: the same parameter gave null a line ago and gives
  // Key once the variable is filled, with no rebuild.
  m.variables().find("pick")->set(Ref<Object>(o->find("Key")));
  EXPECT_EQ(m.resolveObject(p.gameObject), o->find("Key"));
  EXPECT_EQ(p.target.kind, FsmEventTarget::Kind::Object);
  EXPECT_EQ(m.resolveObject(p.target.object), o);
  EXPECT_EQ(p.target.machineName.value(), "Other");
  // The number lands in the float alternative of the variant. std::get throws if another type is
  // held, so this checks the type as well as the value.
  EXPECT_EQ(std::get<float>(p.argument.value()), 2.5f);
}

// Nothing but the type is given, so what is read back comes from the class itself. The default
// object parameter resolves to the object that carries the machine.
TEST_F(Loading, DefaultsStayWhenTheDataLeavesThemOut) {
  auto* o = build(objectWith(R"({"states": [{"name": "A", "actions": [{"type": "ProbeAction"}]}]})"));
  auto& p = probe(fsm(o));
  EXPECT_EQ(p.count.value(), 7);
  EXPECT_TRUE(p.gameObject.useOwner);
  EXPECT_EQ(p.target.kind, FsmEventTarget::Kind::Self);
  EXPECT_TRUE(p.argument.isNone());
  EXPECT_EQ(fsm(o).resolveObject(p.gameObject), o);
}

TEST_F(Loading, BadDataIsAnErrorNamingFileJsonPathAndName) {
  // `machine` is the JSON of one machine and `message` a fragment the error must contain. The
  // first row spells out the full form: file, path with indices from zero, then the reason. The
  // two rows beyond an int use 4294967297 and its negative, which are 2^32 + 1 off zero: cut to 32
  // bits they would pass as 1 and -1, so the range must be checked before narrowing.
  struct Case {
    const char* what;
    const char* machine;
    const char* message;
  } cases[] = {
      {"unknown action", R"({"states": [{"name": "A", "actions": [{"type": "Nope"}]}]})",
       "test.json: at /stateMachines/0/states/0/actions/0: unknown action \"Nope\""},
      {"a component is not an action", R"({"states": [{"name": "A", "actions": [{"type": "Transform"}]}]})",
       "\"Transform\" is not a state action"},
      {"the bare action base", R"({"states": [{"name": "A", "actions": [{"type": "FsmStateAction"}]}]})",
       "\"FsmStateAction\" is not a state action"},
      {"unknown variable", R"({"states": [{"name": "A", "actions": [{"type": "ProbeAction", "count": {"var": "n"}}]}]})",
       "at /stateMachines/0/states/0/actions/0/count: unknown variable \"n\" of state machine \"FSM\""},
      {"unknown global", R"({"states": [{"name": "A", "actions": [{"type": "ProbeAction", "count": {"global": "G"}}]}]})",
       "unknown global variable \"G\""},
      {"variable of another type",
       R"({"variables": {"f": {"type": "float"}}, "states": [{"name": "A", "actions": [{"type": "ProbeAction", "count": {"var": "f"}}]}]})",
       "variable \"f\" is float, the parameter takes int"},
      {"fraction for an int", R"({"states": [{"name": "A", "actions": [{"type": "ProbeAction", "count": 1.5}]}]})",
       "/count: expected an integer"},
      {"unknown field", R"({"states": [{"name": "A", "actions": [{"type": "ProbeAction", "colour": 1}]}]})",
       "unknown field \"colour\" of class ProbeAction"},
      {"transition to a missing state", R"({"states": [{"name": "A", "transitions": {"GO": "B"}}]})",
       "at /stateMachines/0/states/0/transitions/GO: transition \"GO\" goes to unknown state \"B\""},
      {"global transition to a missing state", R"({"globalTransitions": {"X": "Z"}, "states": [{"name": "A"}]})",
       "at /stateMachines/0/globalTransitions/X: transition \"X\" goes to unknown state \"Z\""},
      {"unknown start state", R"({"startState": "Q", "states": [{"name": "A"}]})", "unknown start state \"Q\""},
      {"no states", R"({"states": []})", "a state machine needs a list of \"states\""},
      {"state twice", R"({"states": [{"name": "A"}, {"name": "A"}]})", "state \"A\" is declared twice"},
      {"unknown machine key", R"({"stats": [], "states": [{"name": "A"}]})", "unknown key \"stats\" of a state machine"},
      {"unknown variable type", R"({"variables": {"v": {"type": "colour"}}, "states": [{"name": "A"}]})",
       "unknown variable type \"colour\""},
      {"bad initial value", R"({"variables": {"v": {"type": "int", "value": "x"}}, "states": [{"name": "A"}]})",
       "/variables/v/value: expected an integer"},
      {"int variable beyond an int", R"({"variables": {"v": {"type": "int", "value": 4294967297}}, "states": [{"name": "A"}]})",
       "expected an integer from -2147483648 to 2147483647"},
      {"int parameter beyond an int", R"({"states": [{"name": "A", "actions": [{"type": "ProbeAction", "count": -4294967297}]}]})",
       "/count: expected a whole number from -2147483648 to 2147483647"},
      {"bad event target", R"({"states": [{"name": "A", "actions": [{"type": "ProbeAction", "target": "everyone"}]}]})",
       "expected \"self\", \"broadcast\""},
  };
  for (auto& c : cases) {
    World::get().reset();
    // The machine is wrapped in an object as its first one, which is why the expected paths begin
    // with /stateMachines/0.
    std::string error = buildError(objectWith(c.machine));
    EXPECT_NE(error.find(c.message), std::string::npos) << c.what << "\n  got: " << error;
  }
  // A failed build leaves nothing behind.
  EXPECT_TRUE(World::get().activeScene().rootObjects().empty());
}

TEST_F(Loading, TwoMachinesOfAnObjectNeedDifferentNames) {
  // Neither machine has a name, so both take the default "FSM" and clash. The state name A appears
  // in both without harm, since state names need to differ just within one machine.
  std::string error = buildError(R"({"name": "O", "stateMachines": [{"states": [{"name": "A"}]}, {"states": [{"name": "A"}]}]})");
  EXPECT_NE(error.find("two state machines of the object are named \"FSM\""), std::string::npos) << error;
}

TEST_F(Loading, ProjectGlobalsComeFromTheResourceAndKeepTheirValues) {
  // The test declares nothing itself; the variable is there from the setup. The assertion below
  // guards the pointer before it is written through.
  FsmVariable* stage = FsmGlobals::findInt("BNGlobalCurStage");
  ASSERT_NE(stage, nullptr);
  stage->set(3);
  ASSERT_TRUE(installStateMachines());  // again, as after a restart of the layer
  // Looked up by name again instead of read through `stage`, so the check holds for whatever
  // variable the name leads to after the second install. A reinstall that put the resource's
  // initial values back would lose the 3.
  EXPECT_EQ(FsmGlobals::findInt("BNGlobalCurStage")->get<int>(), 3);
}

}  // namespace
