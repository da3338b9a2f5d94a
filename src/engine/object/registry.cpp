/*
 * Keeps the registered classes by name and by C++ type, and uses them to create objects, fill
 * fields from JSON and call methods by name. add() marks the base links stale and the next find()
 * rebuilds them; isA, field and method then walk those links upwards. readFields and invoke start
 * from the object's own ClassInfo, and invoke passes its argument through convertValue before the
 * call.
 */
#include "engine/object/registry.h"

#include <algorithm>

#include "engine/platform/log.h"

namespace engine {

bool ClassInfo::isA(const std::string& className) const {
  for (const ClassInfo* c = this; c; c = c->base_)
    if (c->name_ == className) return true;
  return false;
}

std::unique_ptr<Object> ClassInfo::create() const { return factory_ ? factory_() : nullptr; }

const FieldInfo* ClassInfo::field(const std::string& name) const {
  for (const ClassInfo* c = this; c; c = c->base_)
    for (auto& f : c->fields_)
      if (f.name == name) return &f;
  return nullptr;
}

const MethodInfo* ClassInfo::method(const std::string& name) const {
  for (const ClassInfo* c = this; c; c = c->base_)
    for (auto& m : c->methods_)
      if (m.name == name) return &m;
  return nullptr;
}

std::vector<std::string> ClassInfo::fieldNames() const {
  std::vector<std::string> names;
  // Own fields come first, then those of each base; a name declared again in a subclass is listed
  // twice.
  for (const ClassInfo* c = this; c; c = c->base_)
    for (auto& f : c->fields_) names.push_back(f.name);
  return names;
}

ClassRegistry& ClassRegistry::get() {
  // Built on first use, so it is ready even for a call made while another file's statics are
  // initialised.
  static ClassRegistry registry;
  return registry;
}

ClassInfo& ClassRegistry::add(const std::string& name, const std::string& baseName, std::type_index type) {
  auto& slot = classes_[name];
  // A known name keeps its ClassInfo, so pointers already handed out stay valid.
  if (!slot) slot = std::make_unique<ClassInfo>();
  slot->name_ = name;
  slot->baseName_ = baseName;
  byType_[type] = slot.get();
  // The new class may be the missing base of one already linked, so the links must be made again.
  linked_ = false;
  return *slot;
}

// A base may be registered after its subclasses (libraries register theirs in any order, tests
// add their own classes at start-up), so links are made on first lookup.
void ClassRegistry::link() const {
  if (linked_) return;
  for (auto& [name, info] : classes_) {
    auto it = classes_.find(info->baseName_);
    // An unknown base name ends the chain. So does a class that names itself, since a self link
    // would make the walks up the bases loop forever.
    info->base_ = (it != classes_.end() && it->second.get() != info.get()) ? it->second.get() : nullptr;
  }
  linked_ = true;
}

const ClassInfo* ClassRegistry::find(const std::string& name) const {
  link();
  auto it = classes_.find(name);
  return it == classes_.end() ? nullptr : it->second.get();
}

const ClassInfo* ClassRegistry::find(std::type_index type) const {
  link();
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

std::unique_ptr<Object> ClassRegistry::create(const std::string& name) const {
  const ClassInfo* info = find(name);
  return info ? info->create() : nullptr;
}

std::vector<std::string> ClassRegistry::classNames() const {
  std::vector<std::string> names;
  for (auto& [name, info] : classes_) names.push_back(name);
  return names;
}

Status ClassRegistry::readFields(Object& object, const Json& fields, FieldContext& ctx,
                                 const std::vector<std::string>& ignored) const {
  const ClassInfo* info = object.classInfo();
  if (!fields.is_object()) return ctx.error("expected an object of field values");
  for (auto it = fields.begin(); it != fields.end(); ++it) {
    const std::string& key = it.key();
    if (std::find(ignored.begin(), ignored.end(), key) != ignored.end()) continue;
    const FieldInfo* f = info ? info->field(key) : nullptr;
    FieldContext::Scope scope(ctx, key);
    if (!f) return ctx.error("unknown field \"" + key + "\" of class " + object.className());
    // Fields are set one by one, so an error here leaves the earlier ones changed.
    if (auto s = f->read(object, it.value(), ctx); !s) return s;
  }
  return Status::success();
}

// Writes `out` only on success. A value of kind None becomes the empty value of the wanted kind:
// 0, 0.0f, false, an empty string or a null Ref.
bool convertValue(const Value& in, ValueKind want, Value& out) {
  ValueKind have = kindOf(in);
  if (have == want) {
    out = in;
    return true;
  }
  switch (want) {
    case ValueKind::None: out = std::monostate{}; return true;  // extra arguments are dropped
    case ValueKind::Int:
      // The cast drops the fraction: 2.9 becomes 2 and -2.9 becomes -2.
      if (have == ValueKind::Float) { out = static_cast<int>(std::get<float>(in)); return true; }
      if (have == ValueKind::Bool) { out = std::get<bool>(in) ? 1 : 0; return true; }
      if (have == ValueKind::None) { out = 0; return true; }
      return false;
    case ValueKind::Float:
      if (have == ValueKind::Int) { out = static_cast<float>(std::get<int>(in)); return true; }
      if (have == ValueKind::None) { out = 0.0f; return true; }
      return false;
    case ValueKind::Bool:
      // Any non-zero int is true, so 3 gives true; a float is refused.
      if (have == ValueKind::Int) { out = std::get<int>(in) != 0; return true; }
      if (have == ValueKind::None) { out = false; return true; }
      return false;
    case ValueKind::String:
      if (have == ValueKind::None) { out = std::string(); return true; }
      out = valueToString(in);
      return true;
    case ValueKind::Object:
      if (have == ValueKind::None) { out = Ref<Object>(); return true; }
      return false;
  }
  return false;
}

bool ClassRegistry::invoke(Object& object, const std::string& method, const Value& argument) const {
  const ClassInfo* info = object.classInfo();
  const MethodInfo* m = info ? info->method(method) : nullptr;
  if (!m) return false;
  Value converted;
  // The method's wrapper reads its argument with std::get for this exact kind, which throws on any
  // other, so the call below must be given `converted` and not `argument`.
  if (!convertValue(argument, m->argument, converted)) {
    log::error("cannot call " + object.className() + "." + method + ": it takes " + valueKindName(m->argument) +
               ", not " + valueKindName(kindOf(argument)));
    return false;
  }
  m->invoke(object, converted);
  return true;
}

}  // namespace engine
