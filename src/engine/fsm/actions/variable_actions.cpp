// Actions on variables: set, add, compare (one of two events) and switch (an event per value),
// for the variable kinds where each makes sense. A global variable is tested by binding the
// compared value to it ({"global": "Name"}).
#include "engine/fsm/actions/generic_actions.h"
#include <charconv>
#include <utility>
#include <vector>

#include "engine/fsm/actions/action_support.h"
#include "engine/fsm/state_machine.h"
#include "engine/object/registry.h"

namespace engine {

// Cases of a switch: {"1": "ONE", "2": "TWO"} (keys are the values, parsed for ints).
template <class T>
struct FsmCases {
  // Kept in the order read, because SwitchVariable takes the first equal key. Two int texts such
  // as "1" and "01" parse to the same key, and both stay in the list.
  std::vector<std::pair<T, FsmEvent>> cases;
};

template <class T>
struct FieldCodec<FsmCases<T>> {
  // An error in one case returns at once and leaves the cases read before it in `out`.
  static Status read(const Json& j, FsmCases<T>& out, FieldContext& ctx) {
    if (!j.is_object()) return ctx.error("expected an object {\"value\": \"EVENT\"}");
    out.cases.clear();
    for (auto it = j.begin(); it != j.end(); ++it) {
      FieldContext::Scope s(ctx, it.key());
      T key{};
      if constexpr (std::is_same_v<T, int>) {
        const std::string& k = it.key();
        // from_chars reports missing digits or an out-of-range number in ec, but stops quietly at
        // the first other character: "12a" gives 12 with end at the a. Hence the second test, that
        // the whole key was used.
        auto [end, ec] = std::from_chars(k.data(), k.data() + k.size(), key);
        if (ec != std::errc() || end != k.data() + k.size()) return ctx.error("\"" + k + "\" is not an integer");
      } else {
        // A T other than int must be assignable from the key text; a switch over floats would need
        // its own parsing here.
        key = it.key();
      }
      FsmEvent event;
      if (auto st = FieldCodec<FsmEvent>::read(it.value(), event, ctx); !st) return st;
      out.cases.emplace_back(std::move(key), std::move(event));
    }
    return Status::success();
  }
  static Json write(const FsmCases<T>& c) {
    Json o = Json::object();
    for (auto& [key, event] : c.cases) {
      if constexpr (std::is_same_v<T, int>) o[std::to_string(key)] = event.name;
      else o[key] = event.name;
    }
    return o;
  }
};

namespace {

// An action that may repeat its work every frame while the state is active.
class RepeatingAction : public FsmStateAction {
 public:
  bool everyFrame = false;

  static void reflect(ClassBuilder<RepeatingAction>& b) { b.field("everyFrame", &RepeatingAction::everyFrame); }

  void onEnter() override {
    apply();
    // With everyFrame set, neither this class nor its subclasses call finish(), so the action
    // keeps running with its state.
    if (!everyFrame) finish();
  }
  // Needs no test of everyFrame: without it, onEnter() has already finished the action.
  void onUpdate() override { apply(); }

 protected:
  virtual void apply() = 0;
};

// Writes `value` into `variable` (which must be bound).
template <class T>
class SetVariable : public RepeatingAction {
 public:
  FsmParam<T> variable;
  FsmParam<T> value;

  static void reflect(ClassBuilder<SetVariable>& b) {
    b.field("variable", &SetVariable::variable).field("value", &SetVariable::value);
  }

 protected:
  void apply() override {
    if (!variable.isBound()) return logWarning("\"variable\" is not bound to a variable");
    // The source is read on each apply, so with everyFrame the variable follows a bound `value` as
    // it changes.
    variable.setValue(value.value());
  }
};

// Adds `add` to `variable`.
template <class T>
class AddToVariable : public RepeatingAction {
 public:
  FsmParam<T> variable;
  FsmParam<T> add;

  static void reflect(ClassBuilder<AddToVariable>& b) {
    b.field("variable", &AddToVariable::variable).field("add", &AddToVariable::add);
  }

 protected:
  void apply() override {
    if (!variable.isBound()) return logWarning("\"variable\" is not bound to a variable");
    // Adds once per call with no scaling by frame time: from 10 with `add` 2 and everyFrame,
    // entering gives 12 and the next update 14, so the rate depends on the frame rate.
    variable.setValue(variable.value() + add.value());
  }
};

// Compares `value` with `compareTo` and sends `trueEvent` or `falseEvent`.
template <class T>
class CompareVariable : public RepeatingAction {
 public:
  FsmParam<T> value;
  FsmParam<T> compareTo;
  FsmCompareOp op = FsmCompareOp::Equal;
  FsmEvent trueEvent;
  FsmEvent falseEvent;

  static void reflect(ClassBuilder<CompareVariable>& b) {
    b.field("value", &CompareVariable::value)
        .field("compareTo", &CompareVariable::compareTo)
        .field("op", &CompareVariable::op)
        .field("trueEvent", &CompareVariable::trueEvent)
        .field("falseEvent", &CompareVariable::falseEvent);
  }

  void onCreate() override {
    // C++ counts bool as arithmetic, so it is excluded by hand: int and float are ordered, bool
    // and string are not. The warning does not stop the action from running.
    bool ordered = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;
    if (!ordered && op != FsmCompareOp::Equal && op != FsmCompareOp::NotEqual)
      logWarning("only == and != compare this kind; the comparison is always false");
  }

 protected:
  // One of the two events is chosen on each apply, so with everyFrame it is sent again every
  // update, not just when the result changes.
  void apply() override { sendEvent(fsmCompare(value.value(), op, compareTo.value()) ? trueEvent : falseEvent); }
};

// Sends the event of the first case equal to `value`, or `defaultEvent`.
template <class T>
class SwitchVariable : public RepeatingAction {
 public:
  FsmParam<T> value;
  FsmCases<T> cases;
  FsmEvent defaultEvent;

  static void reflect(ClassBuilder<SwitchVariable>& b) {
    b.field("value", &SwitchVariable::value)
        .field("cases", &SwitchVariable::cases)
        .field("defaultEvent", &SwitchVariable::defaultEvent);
  }

 protected:
  void apply() override {
    const T v = value.value();
    // Returning at the first match keeps it to one event per apply. With cases 1: ONE and 2: TWO,
    // the value 2 sends TWO and the value 5 falls through to `defaultEvent`.
    for (auto& [key, event] : cases.cases)
      if (key == v) return sendEvent(event);
    sendEvent(defaultEvent);
  }
};

}  // namespace

// Each instantiation needs its own name here, as a template by itself registers nothing.
void registerVariableActions() {
  registerClass<RepeatingAction>("RepeatingAction", "FsmStateAction");
  registerClass<SetVariable<int>>("SetInt", "RepeatingAction");
  registerClass<SetVariable<bool>>("SetBool", "RepeatingAction");
  registerClass<SetVariable<float>>("SetFloat", "RepeatingAction");
  registerClass<SetVariable<std::string>>("SetString", "RepeatingAction");
  registerClass<SetVariable<Vec3>>("SetVector3", "RepeatingAction");
  registerClass<AddToVariable<int>>("AddInt", "RepeatingAction");
  registerClass<AddToVariable<float>>("AddFloat", "RepeatingAction");
  registerClass<CompareVariable<int>>("CompareInt", "RepeatingAction");
  registerClass<CompareVariable<bool>>("CompareBool", "RepeatingAction");
  registerClass<CompareVariable<float>>("CompareFloat", "RepeatingAction");
  registerClass<CompareVariable<std::string>>("CompareString", "RepeatingAction");
  registerClass<SwitchVariable<int>>("SwitchInt", "RepeatingAction");
  registerClass<SwitchVariable<std::string>>("SwitchString", "RepeatingAction");
}

}  // namespace engine
