#pragma once
// Values that cross the Java bridge: the primitive kinds Java methods take and return (boolean,
// int, long, float, double), strings, and handles of Java objects. A JavaObject is a counted
// handle: the Java object stays reachable while a handle to it exists (a global reference on a
// real VM) and is released with the last handle, on whichever thread lets it go. Handles may be
// used from any thread.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine::java {

class JavaObject;
class JavaObjectImpl;

// One argument or result. monostate is "no value" (a void result).
using JavaValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string, JavaObject>;
using JavaArgs = std::vector<JavaValue>;

// What Java refuses (a missing class or method, arguments that do not fit), thrown to the caller
// of the bridge operation. An exception thrown inside a Java method is answered instead (see
// java_bridge.h).
class JavaException : public std::runtime_error {
 public:
  JavaException(std::string javaClass, const std::string& message)
      : std::runtime_error(javaClass + ": " + message), javaClass_(std::move(javaClass)) {}
  // The Java class of the exception, e.g. "java.lang.NoSuchMethodError".
  const std::string& javaClass() const { return javaClass_; }

 private:
  std::string javaClass_;
};

// A method as the backend looks it up: its name and its JNI signature, e.g.
// "(Ljava/lang/String;I)V". An `exact` method was named by its signature and must have exactly
// that one; otherwise the signature was derived from the arguments and the backend picks the
// method of that name whose parameters accept them (a null fits any reference parameter). When
// `anyObjectResult` is set the caller asked for "some object" and any reference result matches.
struct JavaMethod {
  std::string name;
  std::string signature;
  bool exact = false;
  bool anyObjectResult = false;

  // The parameter part "(...)" of the signature.
  std::string_view parameters() const;
  std::string_view result() const;
};

// The backend's side of an object handle.
class JavaObjectImpl {
 public:
  virtual ~JavaObjectImpl() = default;
  // The object's class as the caller sees it ("java.util.HashMap"; for a proxy, its interface).
  virtual const std::string& className() const = 0;
  // Calls an instance method; throws JavaException for what Java would throw.
  virtual JavaValue call(const JavaMethod& method, JavaArgs& args) = 0;
};

class JavaObject {
 public:
  // The null reference (of type java.lang.Object unless a class is given, which only matters for
  // the signature of a call that passes it).
  JavaObject() = default;
  static JavaObject null(std::string className) { return JavaObject(nullptr, std::move(className)); }
  explicit JavaObject(std::shared_ptr<JavaObjectImpl> impl) : impl_(std::move(impl)) {}

  bool isNull() const { return impl_ == nullptr; }
  explicit operator bool() const { return impl_ != nullptr; }
  // Class name of the object, or the declared class of a null reference.
  std::string className() const;
  const std::shared_ptr<JavaObjectImpl>& impl() const { return impl_; }

  // Calls the instance method `method` with the arguments, choosing the overload by the
  // arguments' Java types: call<int>("size"), call<void>("put", key, value).
  template <class R = void, class... A>
  R call(const std::string& method, A&&... args) const;
  // Calls by explicit signature: callSig<JavaObject>("put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;", k, v).
  template <class R = void, class... A>
  R callSig(const std::string& method, const std::string& signature, A&&... args) const;

  // Same Java object (same handle target).
  friend bool operator==(const JavaObject& a, const JavaObject& b) { return a.impl_ == b.impl_; }

 private:
  JavaObject(std::nullptr_t, std::string className) : nullClass_(std::move(className)) {}
  JavaValue invoke(const JavaMethod& method, JavaArgs& args) const;
  std::shared_ptr<JavaObjectImpl> impl_;
  std::string nullClass_;
};

// --- Signatures -------------------------------------------------------------------------------

// An object's or array's descriptor ("L...;", "[...") rather than a primitive's.
inline bool isReferenceDescriptor(std::string_view d) { return !d.empty() && (d[0] == 'L' || d[0] == '['); }
// "java.lang.String" -> "Ljava/lang/String;".
std::string descriptorOfClass(std::string_view className);
// The JNI descriptor of a value's Java type ("I", "Ljava/lang/String;", ...); "V" for none.
std::string descriptorOf(const JavaValue& value);
// "(" + descriptors of the arguments + ")" + result.
std::string signatureOf(const JavaArgs& args, std::string_view resultDescriptor);
// The descriptors of the parameters of a signature: "(Ljava/lang/String;I)V" -> {"Ljava/lang/String;", "I"}.
// Empty with ok=false when the signature is malformed.
std::vector<std::string> parameterDescriptors(std::string_view signature, bool* ok = nullptr);
// True when `value` may be passed where `descriptor` is expected: primitives need their own
// descriptor, a string fits String, CharSequence and Object, a null fits any reference, an
// object fits its own class and Object.
bool matchesDescriptor(const JavaValue& value, std::string_view descriptor);
// "int", "String", "object of com.x.Y", ... for messages.
std::string describe(const JavaValue& value);
// "(String, int)": the arguments' kinds, for messages.
std::string describeArguments(const JavaArgs& args);

// --- C++ <-> JavaValue -------------------------------------------------------------------------

template <class T>
JavaValue toJava(T&& value) {
  using V = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<V, JavaValue>) return value;
  else if constexpr (std::is_same_v<V, bool>) return JavaValue(value);
  else if constexpr (std::is_same_v<V, std::int64_t> || std::is_same_v<V, long long>)
    return JavaValue(static_cast<std::int64_t>(value));
  else if constexpr (std::is_integral_v<V>) return JavaValue(static_cast<std::int32_t>(value));
  else if constexpr (std::is_same_v<V, float>) return JavaValue(value);
  else if constexpr (std::is_same_v<V, double>) return JavaValue(value);
  else if constexpr (std::is_convertible_v<T, std::string_view>) return JavaValue(std::string(std::string_view(value)));
  else if constexpr (std::is_same_v<V, JavaObject>) return JavaValue(value);
  else if constexpr (std::is_same_v<V, std::nullptr_t>) return JavaValue(JavaObject());
  else static_assert(sizeof(V) == 0, "no Java type for this C++ type");
}

template <class... A>
JavaArgs makeArgs(A&&... args) {
  JavaArgs out;
  out.reserve(sizeof...(A));
  (out.push_back(toJava(std::forward<A>(args))), ...);
  return out;
}

// The descriptor a caller expects for a C++ result type R.
template <class R>
constexpr const char* resultDescriptor() {
  if constexpr (std::is_void_v<R>) return "V";
  else if constexpr (std::is_same_v<R, bool>) return "Z";
  else if constexpr (std::is_same_v<R, std::int32_t>) return "I";
  else if constexpr (std::is_same_v<R, std::int64_t>) return "J";
  else if constexpr (std::is_same_v<R, float>) return "F";
  else if constexpr (std::is_same_v<R, double>) return "D";
  else if constexpr (std::is_same_v<R, std::string>) return "Ljava/lang/String;";
  else if constexpr (std::is_same_v<R, JavaObject>) return "Ljava/lang/Object;";
  else static_assert(sizeof(R) == 0, "no Java result type for this C++ type");
}

// A method looked up by the arguments' types and the wanted C++ result.
template <class R>
JavaMethod methodFor(const std::string& name, const JavaArgs& args) {
  return JavaMethod{name, signatureOf(args, resultDescriptor<R>()), false, std::is_same_v<R, JavaObject>};
}

// Converts a result; throws JavaException when Java returned another kind.
template <class R>
R fromJava(JavaValue&& value, const std::string& what);

// --- Template definitions ----------------------------------------------------------------------

[[noreturn]] void throwWrongResult(const std::string& what, const JavaValue& got, const char* wanted);

template <class R>
R fromJava(JavaValue&& value, const std::string& what) {
  if constexpr (std::is_void_v<R>) {
    (void)value;
    (void)what;
  } else if constexpr (std::is_same_v<R, JavaValue>) {
    return std::move(value);
  } else if constexpr (std::is_same_v<R, JavaObject>) {
    // A Java String is an object too; a caller asking for an object of a String-returning
    // method gets the string as an error rather than a silent conversion.
    if (auto* o = std::get_if<JavaObject>(&value)) return std::move(*o);
    throwWrongResult(what, value, "an object");
  } else {
    if (auto* v = std::get_if<R>(&value)) return std::move(*v);
    // A null String reads as the empty text.
    if constexpr (std::is_same_v<R, std::string>)
      if (auto* o = std::get_if<JavaObject>(&value); o && o->isNull()) return std::string();
    throwWrongResult(what, value, resultDescriptor<R>());
  }
}

template <class R, class... A>
R JavaObject::call(const std::string& method, A&&... args) const {
  JavaArgs list = makeArgs(std::forward<A>(args)...);
  JavaMethod m = methodFor<R>(method, list);
  return fromJava<R>(invoke(m, list), m.name + m.signature);
}

template <class R, class... A>
R JavaObject::callSig(const std::string& method, const std::string& signature, A&&... args) const {
  JavaArgs list = makeArgs(std::forward<A>(args)...);
  JavaMethod m{method, signature, true, false};
  return fromJava<R>(invoke(m, list), m.name + m.signature);
}

}  // namespace engine::java
