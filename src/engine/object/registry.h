#pragma once
// The class registry: class name -> factory, serialised fields and methods callable by name.
// Scenes, templates, state machines, channel tables and animation events create objects and
// call methods through it. Each library registers its classes with registerClass from its
// registration function (register<Folder>Library()); a class with
// `static void reflect(engine::ClassBuilder<T>&)` declares its fields and methods there.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/object/field_codec.h"
#include "engine/object/object.h"
#include "engine/object/value.h"
#include "engine/platform/json.h"
#include "engine/platform/result.h"

namespace engine {

struct FieldInfo {
  std::string name;
  // Reads the JSON value into the field; references are resolved later through the context.
  std::function<Status(Object&, const Json&, FieldContext&)> read;
  // Writes the field back as JSON (tools and tests).
  std::function<Json(const Object&)> write;
};

struct MethodInfo {
  std::string name;
  ValueKind argument = ValueKind::None;
  std::function<void(Object&, const Value&)> invoke;
};

class ClassInfo {
 public:
  const std::string& name() const { return name_; }
  const ClassInfo* base() const { return base_; }
  // True when this class is `className` or derives from it (through registered bases).
  bool isA(const std::string& className) const;
  // A new instance, or nullptr for abstract classes.
  std::unique_ptr<Object> create() const;
  bool creatable() const { return static_cast<bool>(factory_); }
  void setFactory(std::function<std::unique_ptr<Object>()> factory) { factory_ = std::move(factory); }

  // Own and inherited fields and methods; the most derived declaration wins.
  const FieldInfo* field(const std::string& name) const;
  const MethodInfo* method(const std::string& name) const;
  std::vector<std::string> fieldNames() const;

 private:
  template <class T>
  friend class ClassBuilder;
  friend class ClassRegistry;
  std::string name_;
  std::string baseName_;
  const ClassInfo* base_ = nullptr;
  std::function<std::unique_ptr<Object>()> factory_;
  std::vector<FieldInfo> fields_;
  std::vector<MethodInfo> methods_;
};

class ClassRegistry {
 public:
  static ClassRegistry& get();

  ClassInfo& add(const std::string& name, const std::string& baseName, std::type_index type);
  const ClassInfo* find(const std::string& name) const;
  // The class registered for a C++ type (nullptr when that exact type was not registered).
  const ClassInfo* find(std::type_index type) const;
  // Creates an instance by class name (nullptr when unknown or abstract).
  std::unique_ptr<Object> create(const std::string& name) const;
  std::vector<std::string> classNames() const;

  // Sets the fields of `object` from a JSON object of field values; unknown keys are errors
  // naming `ctx.where()` and the key. Keys listed in `ignored` are skipped ("type", ...).
  Status readFields(Object& object, const Json& fields, FieldContext& ctx,
                    const std::vector<std::string>& ignored = {"type"}) const;
  // Calls a method by name with one argument (or none); false when the class has no such method
  // or the argument cannot be converted (logged).
  bool invoke(Object& object, const std::string& method, const Value& argument = {}) const;

 private:
  std::map<std::string, std::unique_ptr<ClassInfo>> classes_;
  std::map<std::type_index, ClassInfo*> byType_;
  void link() const;
  mutable bool linked_ = false;
};

// Converts a Value to the argument type a method takes; false when it cannot.
bool convertValue(const Value& in, ValueKind want, Value& out);

template <class T>
class ClassBuilder {
 public:
  explicit ClassBuilder(ClassInfo& info) : info_(info) {}

  // Members may be declared in T or in one of its bases.
  template <class F, class B>
    requires std::is_base_of_v<B, T>
  ClassBuilder& field(const std::string& name, F B::*member) {
    info_.fields_.push_back(FieldInfo{
        name,
        [member](Object& o, const Json& j, FieldContext& ctx) {
          return FieldCodec<F>::read(j, static_cast<T&>(o).*member, ctx);
        },
        [member](const Object& o) { return FieldCodec<F>::write(static_cast<const T&>(o).*member); }});
    return *this;
  }
  // A field read through setter code (for values that need more than a plain assignment).
  template <class F, class B1, class B2>
    requires std::is_base_of_v<B1, T> && std::is_base_of_v<B2, T>
  ClassBuilder& property(const std::string& name, void (B1::*setter)(F), std::remove_cvref_t<F> (B2::*getter)() const) {
    using V = std::remove_cvref_t<F>;
    info_.fields_.push_back(FieldInfo{
        name,
        [setter](Object& o, const Json& j, FieldContext& ctx) -> Status {
          V v{};
          if (auto s = FieldCodec<V>::read(j, v, ctx); !s) return s;
          (static_cast<T&>(o).*setter)(v);
          return Status::success();
        },
        [getter](const Object& o) { return FieldCodec<V>::write((static_cast<const T&>(o).*getter)()); }});
    return *this;
  }
  template <class B>
    requires std::is_base_of_v<B, T>
  ClassBuilder& method(const std::string& name, void (B::*fn)()) {
    info_.methods_.push_back(
        MethodInfo{name, ValueKind::None, [fn](Object& o, const Value&) { (static_cast<T&>(o).*fn)(); }});
    return *this;
  }
  template <class A, class B>
    requires std::is_base_of_v<B, T>
  ClassBuilder& method(const std::string& name, void (B::*fn)(A)) {
    using V = std::remove_cvref_t<A>;
    info_.methods_.push_back(MethodInfo{name, kindFor<V>(), [fn](Object& o, const Value& v) {
                                          (static_cast<T&>(o).*fn)(extract<V>(v));
                                        }});
    return *this;
  }

 private:
  template <class V>
  static constexpr ValueKind kindFor() {
    if constexpr (std::is_same_v<V, bool>) return ValueKind::Bool;
    else if constexpr (std::is_integral_v<V> || std::is_enum_v<V>) return ValueKind::Int;
    else if constexpr (std::is_floating_point_v<V>) return ValueKind::Float;
    else if constexpr (std::is_same_v<V, std::string>) return ValueKind::String;
    else return ValueKind::Object;
  }
  template <class V>
  static V extract(const Value& v) {
    if constexpr (std::is_same_v<V, bool>) return std::get<bool>(v);
    else if constexpr (std::is_integral_v<V> || std::is_enum_v<V>) return static_cast<V>(std::get<int>(v));
    else if constexpr (std::is_floating_point_v<V>) return static_cast<V>(std::get<float>(v));
    else if constexpr (std::is_same_v<V, std::string>) return std::get<std::string>(v);
    else if constexpr (std::is_pointer_v<V>)
      return dynamic_cast<V>(std::get<Ref<Object>>(v).get());
    else
      return std::get<Ref<Object>>(v).template as<typename V::element_type>();
  }
  ClassInfo& info_;
};

template <class T>
concept Reflectable = requires(ClassBuilder<T>& b) { T::reflect(b); };

// Registers T under `name` with the base class named `baseName` ("" for none): its factory (when
// T can be created) and the fields and methods declared by T::reflect, or by `reflect` for a
// class whose declarations live elsewhere. Registering a class again under the same name changes
// nothing, so registration functions may run more than once.
template <class T>
void registerClass(const std::string& name, const std::string& baseName, void (*reflect)(ClassBuilder<T>&) = nullptr) {
  ClassRegistry& registry = ClassRegistry::get();
  if (const ClassInfo* known = registry.find(typeid(T)); known && known->name() == name) return;
  ClassInfo& info = registry.add(name, baseName, typeid(T));
  if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
    info.setFactory([&info] {
      auto o = std::make_unique<T>();
      o->setClassInfo(&info);
      return std::unique_ptr<Object>(std::move(o));
    });
  }
  ClassBuilder<T> builder(info);
  if constexpr (Reflectable<T>) T::reflect(builder);
  if (reflect) reflect(builder);
}

}  // namespace engine
