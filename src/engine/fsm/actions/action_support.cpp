/*
 * Lets actions reach component fields by name and converts comparison operators and easings to and
 * from their JSON names. Field access goes through the class info of the component, so it works
 * with any class that declares the field, and values pass through that field's own codec.
 */
#include "engine/fsm/actions/action_support.h"

#include "engine/object/registry.h"
#include "engine/object/scene_object.h"

namespace engine {

// Components are tried in the object's order and the first match wins. An empty className accepts
// any class; a null object gives null.
Component* componentWithField(const SceneObject* object, const std::string& field, const std::string& className) {
  if (!object) return nullptr;
  for (auto& c : object->components()) {
    const ClassInfo* info = c->classInfo();
    if (!info || (!className.empty() && !info->isA(className))) continue;
    if (info->field(field)) return c.get();
  }
  return nullptr;
}

Status writeFieldJson(Component& component, const std::string& field, const Json& value) {
  const ClassInfo* info = component.classInfo();
  const FieldInfo* f = info ? info->field(field) : nullptr;
  if (!f) return Error{component.className() + " has no field \"" + field + "\""};
  // The context carries the class name and the field's path, so an error from the codec can say
  // where it arose.
  FieldContext ctx(component.className(), "/" + field);
  return f->read(component, value, ctx);
}

std::optional<Json> readFieldJson(const Component& component, const std::string& field) {
  const ClassInfo* info = component.classInfo();
  const FieldInfo* f = info ? info->field(field) : nullptr;
  // No value means the class lacks the field, which differs from a field whose JSON is null.
  if (!f) return std::nullopt;
  return f->write(component);
}

namespace {
// Indexed by FsmCompareOp's numeric value, so the order must match the enum: "<=" at index 3 is
// LessOrEqual.
constexpr const char* kOps[] = {"==", "!=", "<", "<=", ">", ">="};

// The index of the matching name becomes the enum value, so E must count from 0 in table order. A
// value that is not a string, or an unknown name, leaves `out` untouched and yields an error
// listing the accepted names.
template <class E, std::size_t N>
Status readName(const Json& j, E& out, const char* const (&names)[N], const char* what, FieldContext& ctx) {
  if (j.is_string())
    for (std::size_t i = 0; i < N; ++i)
      if (j.get<std::string>() == names[i]) {
        out = static_cast<E>(i);
        return Status::success();
      }
  std::string list;
  for (auto* n : names) list += std::string(list.empty() ? "" : ", ") + n;
  return ctx.error(std::string("expected ") + what + ": " + list);
}
}  // namespace

Status FieldCodec<FsmCompareOp>::read(const Json& j, FsmCompareOp& out, FieldContext& ctx) {
  return readName(j, out, kOps, "a comparison", ctx);
}
Json FieldCodec<FsmCompareOp>::write(const FsmCompareOp& op) { return kOps[static_cast<int>(op)]; }

Status FieldCodec<Ease>::read(const Json& j, Ease& out, FieldContext& ctx) {
  if (j.is_string() && parseEase(j.get<std::string>().c_str(), out)) return Status::success();
  return ctx.error("expected an easing: linear, inQuad, outQuad, inOutQuad, inCubic, outCubic, outQuart, inBack, outBack");
}

Json FieldCodec<Ease>::write(const Ease& e) {
  // Indexed by the value of Ease, so a new easing needs its name at the matching place here, and
  // in the error text of read.
  static constexpr const char* names[] = {"linear", "inQuad", "outQuad", "inOutQuad", "inCubic",
                                          "outCubic", "outQuart", "inBack", "outBack"};
  return names[static_cast<int>(e)];
}

}  // namespace engine
