/*
 * Runs and loads the calls that data binds to UI events. Reading fills in the method, argument and
 * target, then defers the check that the method exists until references are resolved; invoking
 * looks the method up again by name on the live target and goes through the class registry.
 */
#include "engine/canvas/ui_event.h"

#include "engine/object/registry.h"
#include "engine/object/scene_object.h"
#include "engine/platform/log.h"

namespace engine {

void PersistentCall::invoke(const Value& eventValue) const {
  Object* o = target.get();
  if (!o) return;  // the target was destroyed: nothing to call
  const ClassInfo* info = o->classInfo();
  const MethodInfo* m = info ? info->method(method) : nullptr;
  // A fixed argument wins. Otherwise the event's value is passed only to a method that declares an
  // argument, so a slider's 0.5 reaches a float setter while a method without parameters gets an
  // empty value.
  Value arg = hasArgument ? argument : (m && m->argument != ValueKind::None ? eventValue : Value{});
  ClassRegistry::get().invoke(*o, method, arg);
}

Status FieldCodec<PersistentCall>::read(const Json& j, PersistentCall& out, FieldContext& ctx) {
  if (!j.is_object() || !j.contains("target") || !j.contains("method") || !j["method"].is_string())
    return ctx.error("expected {\"target\": {\"ref\": ...}, \"method\": \"Name\"}");
  out.method = j["method"].get<std::string>();
  if (j.contains("argument")) {
    const Json& a = j["argument"];
    out.hasArgument = true;
    if (a.is_boolean()) out.argument = a.get<bool>();
    else if (a.is_number_integer()) {
      FieldContext::Scope s(ctx, "argument");
      int v = 0;
      if (auto st = readWholeNumber(a, v, ctx); !st) return st;
      out.argument = v;
    }
    else if (a.is_number()) out.argument = a.get<float>();
    else if (a.is_string()) out.argument = a.get<std::string>();
    else return ctx.error("an argument is a bool, number or string");
  }
  {
    FieldContext::Scope scope(ctx, "target");
    if (auto s = FieldCodec<Ref<Object>>::read(j["target"], out.target, ctx); !s) return s;
  }
  // Runs after the reference is resolved: the method must exist on what it names.
  PersistentCall* call = &out;
  ctx.defer([call](FieldContext& c) -> Status {
    Object* o = call->target.get();
    // An empty target is accepted and its method name goes unchecked; invoke does nothing for such
    // a call.
    if (!o) return Status::success();
    const ClassInfo* info = o->classInfo();
    if (!info || !info->method(call->method))
      return c.error("\"" + (info ? info->name() : std::string("object")) + "\" has no method \"" + call->method + "\"");
    return Status::success();
  });
  return Status::success();
}

Json FieldCodec<PersistentCall>::write(const PersistentCall& c) {
  Json j{{"target", FieldCodec<Ref<Object>>::write(c.target)}, {"method", c.method}};
  return j;
}

}  // namespace engine
