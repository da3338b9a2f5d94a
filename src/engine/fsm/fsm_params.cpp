/*
 * Reads and writes action parameters that go beyond plain constants: variable bindings, owner or
 * object choices, events, event targets and free arguments. A "var" is looked up in the machine of
 * the innermost FsmBuildScope, a "global" in FsmGlobals. The result is a pointer to the variable,
 * not a copy of its value, so a parameter evaluated later sees what the variable holds then. Event
 * names met while reading are noted on the same machine.
 */
#include "engine/fsm/fsm_params.h"

#include "engine/fsm/state_machine.h"

namespace engine {

namespace {
// One slot for the whole process rather than one per thread, so machines must not be built on two
// threads at once.
StateMachine*& currentMachine() {
  static StateMachine* machine = nullptr;
  return machine;
}
}  // namespace

// The initialiser saves the old machine before the body replaces it, which lets scopes nest: with
// B opened inside A, the end of B makes A current again, and the end of A restores null if nothing
// was open before.
FsmBuildScope::FsmBuildScope(StateMachine& machine) : previous_(currentMachine()) { currentMachine() = &machine; }
FsmBuildScope::~FsmBuildScope() { currentMachine() = previous_; }
StateMachine* FsmBuildScope::current() { return currentMachine(); }

// Looks only for the key. {"var": 3} therefore counts as a binding and gets the binding error of
// readFsmBinding instead of being tried as a constant.
bool isFsmBinding(const Json& j) { return j.is_object() && (j.contains("var") || j.contains("global")); }

// Call it only when isFsmBinding(j) holds, as the lookup needs one of the two keys to exist. `out`
// is written on success only, while `global` is set straight away.
Status readFsmBinding(const Json& j, std::optional<FsmVarType> type, FsmVariable*& out, bool& global, FieldContext& ctx) {
  global = j.contains("global");
  const Json& name = global ? j["global"] : j["var"];
  // The size test refuses extra keys, including "var" and "global" given together.
  if (j.size() != 1 || !name.is_string())
    return ctx.error("a variable binding is {\"var\": \"name\"} or {\"global\": \"name\"}");
  const std::string n = name.get<std::string>();
  FsmVariable* v = nullptr;
  if (global) {
    v = FsmGlobals::find(n);
    if (!v) return ctx.error("unknown global variable \"" + n + "\"");
  } else {
    StateMachine* m = FsmBuildScope::current();
    if (!m) return ctx.error("variable \"" + n + "\" is bound outside a state machine");
    v = m->variables().find(n);
    if (!v) return ctx.error("unknown variable \"" + n + "\" of state machine \"" + m->name() + "\"");
  }
  // Types must match exactly: an int variable does not fit a float parameter. FsmArgument passes
  // nullopt and so takes a variable of any type.
  if (type && *type != v->type())
    return ctx.error(std::string("variable \"") + n + "\" is " + fsmVarTypeName(v->type()) + ", the parameter takes " +
                     fsmVarTypeName(*type));
  out = v;
  return Status::success();
}

Json writeFsmBinding(const FsmVariable* variable, bool global) {
  return Json{{global ? "global" : "var", variable ? variable->name() : std::string()}};
}

// Records the JSON path with the event so that a later check can name the place. With no scope
// open the event is not recorded.
void noteFsmEventSent(const std::string& event, FieldContext& ctx) {
  if (StateMachine* m = FsmBuildScope::current()) m->sentEvents().push_back({event, ctx.where()});
}

Status FieldCodec<FsmOwnerDefault>::read(const Json& j, FsmOwnerDefault& out, FieldContext& ctx) {
  if (j.is_null() || (j.is_string() && j.get<std::string>() == "owner")) {
    out.useOwner = true;
    // Clears an object left from an earlier read, so the owner setting does not carry a stale
    // reference.
    out.object.setNone();
    return Status::success();
  }
  if (!j.is_object()) return ctx.error("expected \"owner\", {\"ref\": \"Path\"} or an object variable");
  out.useOwner = false;
  return FieldCodec<FsmObject>::read(j, out.object, ctx);
}

Json FieldCodec<FsmOwnerDefault>::write(const FsmOwnerDefault& o) {
  return o.useOwner ? Json("owner") : FieldCodec<FsmObject>::write(o.object);
}

Status FieldCodec<FsmEvent>::read(const Json& j, FsmEvent& out, FieldContext& ctx) {
  if (j.is_null()) {
    out.name.clear();
    return Status::success();
  }
  if (!j.is_string()) return ctx.error("expected an event name");
  out.name = j.get<std::string>();
  if (!out.name.empty()) noteFsmEventSent(out.name, ctx);
  return Status::success();
}

Status FieldCodec<FsmEventTarget>::read(const Json& j, FsmEventTarget& out, FieldContext& ctx) {
  // Starting from the defaults keeps a repeated read from mixing old and new settings. {"object":
  // "owner", "machine": "DrawerLogic"} ends as kind Object, with useOwner true and the machine
  // name as a constant.
  out = FsmEventTarget{};
  if (j.is_null() || j == "self") return Status::success();
  if (j == "broadcast") {
    out.kind = FsmEventTarget::Kind::Broadcast;
    return Status::success();
  }
  if (!j.is_object() || !j.contains("object"))
    return ctx.error("expected \"self\", \"broadcast\" or {\"object\": ..., \"machine\": \"Name\"}");
  for (auto it = j.begin(); it != j.end(); ++it)
    if (it.key() != "object" && it.key() != "machine") {
      FieldContext::Scope s(ctx, it.key());
      return ctx.error("unknown key \"" + it.key() + "\" of an event target");
    }
  out.kind = FsmEventTarget::Kind::Object;
  {
    FieldContext::Scope s(ctx, "object");
    if (auto st = FieldCodec<FsmOwnerDefault>::read(j["object"], out.object, ctx); !st) return st;
  }
  if (j.contains("machine")) {
    FieldContext::Scope s(ctx, "machine");
    if (auto st = FieldCodec<FsmString>::read(j["machine"], out.machineName, ctx); !st) return st;
  }
  return Status::success();
}

Json FieldCodec<FsmEventTarget>::write(const FsmEventTarget& t) {
  switch (t.kind) {
    case FsmEventTarget::Kind::Self: return "self";
    case FsmEventTarget::Kind::Broadcast: return "broadcast";
    case FsmEventTarget::Kind::Object: {
      Json o{{"object", FieldCodec<FsmOwnerDefault>::write(t.object)}};
      // The key is left out when no name is set, which on reading again means all machines of the
      // object.
      if (!t.machineName.isNone()) o["machine"] = FieldCodec<FsmString>::write(t.machineName);
      return o;
    }
  }
  return nullptr;
}

// A variable wins over an object and an object over a constant, the same precedence as in write().
// A bound vector3 variable yields no value, since toValue() has none to give for it.
Value FsmArgument::value() const {
  if (variable) return variable->toValue();
  if (hasObject) return object;
  return constant;
}

Status FieldCodec<FsmArgument>::read(const Json& j, FsmArgument& out, FieldContext& ctx) {
  out = FsmArgument{};
  if (j.is_null()) return Status::success();
  // Must precede the general object case: a binding is a JSON object too and would otherwise be
  // read as a reference.
  if (isFsmBinding(j)) return readFsmBinding(j, std::nullopt, out.variable, out.global, ctx);
  if (j.is_object()) {
    out.hasObject = true;
    return FieldCodec<Ref<Object>>::read(j, out.object, ctx);
  }
  // The integer test has to come before is_number(), which is true for integers as well: 3 becomes
  // an int, 3.0 a float.
  if (j.is_boolean()) out.constant = j.get<bool>();
  else if (j.is_number_integer()) {
    int v = 0;
    if (auto s = readWholeNumber(j, v, ctx); !s) return s;
    out.constant = v;
  }
  else if (j.is_number()) out.constant = j.get<float>();
  else if (j.is_string()) out.constant = j.get<std::string>();
  else return ctx.error("expected a number, a string, true/false, {\"ref\": ...} or a variable");
  return Status::success();
}

Json FieldCodec<FsmArgument>::write(const FsmArgument& a) {
  if (a.variable) return writeFsmBinding(a.variable, a.global);
  if (a.hasObject) return FieldCodec<Ref<Object>>::write(a.object);
  switch (kindOf(a.constant)) {
    case ValueKind::Int: return std::get<int>(a.constant);
    case ValueKind::Float: return std::get<float>(a.constant);
    case ValueKind::String: return std::get<std::string>(a.constant);
    case ValueKind::Bool: return std::get<bool>(a.constant);
    default: return nullptr;
  }
}

}  // namespace engine
