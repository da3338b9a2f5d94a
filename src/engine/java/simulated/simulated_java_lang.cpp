// The few classes of the Java runtime that game code builds objects of through the bridge
// (strings, boxed doubles, hash maps), so that the simulated backend accepts the same calls as a
// real VM.
#include <cerrno>
#include <cstdlib>

#include "engine/java/simulated/simulated_backend.h"

namespace engine::java {
namespace {

struct StringObject : SimulatedObject {
  std::string text;
};

struct DoubleObject : SimulatedObject {
  double value = 0;
};

// Keys compare as Java's equals would for the values a bridge user puts in: strings by text,
// numbers by value, other objects by identity.
struct MapObject : SimulatedObject {
  std::vector<std::pair<JavaValue, JavaValue>> entries;

  // Once either side is text, both must be: a plain string "a" and a java.lang.String object
  // holding "a" are the same key, while the text "1" and the number 1 are two keys.
  static bool same(const JavaValue& a, const JavaValue& b) {
    const std::string* sa = simulatedStringOf(a);
    const std::string* sb = simulatedStringOf(b);
    if (sa || sb) return sa && sb && *sa == *sb;
    return a == b;
  }
  // A linear search, which keeps entries in insertion order and needs no hash or ordering for
  // JavaValue. The returned pointer goes into the vector, so it must not be used after an entry
  // has been appended.
  JavaValue* find(const JavaValue& key) {
    for (auto& [k, v] : entries)
      if (same(k, key)) return &v;
    return nullptr;
  }
};

std::shared_ptr<SimulatedClass> makeString() {
  auto cls = std::make_shared<SimulatedClass>("java.lang.String");
  cls->constructor("(Ljava/lang/String;)V", [](JavaArgs& a) {
    // a[0] exists because SimulatedClass::find() has already compared the argument count with the
    // signature; the other functions here rely on the same check.
    const std::string* text = simulatedStringOf(a[0]);
    // simulatedStringOf() gives nullptr for a null object, which is how a null argument ends up
    // here.
    if (!text) throw JavaException("java.lang.NullPointerException", "new String(null)");
    auto s = std::make_shared<StringObject>();
    s->text = *text;
    return s;
  });
  cls->method<StringObject>("toString", "()Ljava/lang/String;", [](StringObject& self, JavaArgs&) { return JavaValue(self.text); });
  cls->method<StringObject>("length", "()I", [](StringObject& self, JavaArgs&) {
    return JavaValue(static_cast<std::int32_t>(self.text.size()));
  });
  return cls;
}

std::shared_ptr<SimulatedClass> makeDouble() {
  auto cls = std::make_shared<SimulatedClass>("java.lang.Double");
  cls->constructor("(Ljava/lang/String;)V", [](JavaArgs& a) {
    const std::string* text = simulatedStringOf(a[0]);
    if (!text) throw JavaException("java.lang.NullPointerException", "new Double(null)");
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it on success, so a value left by
    // earlier code would make a good number look out of range.
    errno = 0;
    double value = std::strtod(text->c_str(), &end);
    // Java's parser allows surrounding blanks but nothing else around the number.
    while (end && (*end == ' ' || *end == '\t')) ++end;
    if (text->empty() || !end || *end != '\0' || errno == ERANGE)
      throw JavaException("java.lang.NumberFormatException", "For input string: \"" + *text + "\"");
    auto d = std::make_shared<DoubleObject>();
    d->value = value;
    return d;
  });
  // The two constructors share the name "<init>" and are told apart by signature or, for an
  // inexact request, by whether the argument fits a String or a double.
  cls->constructor("(D)V", [](JavaArgs& a) {
    auto d = std::make_shared<DoubleObject>();
    d->value = std::get<double>(a[0]);
    return d;
  });
  cls->method<DoubleObject>("doubleValue", "()D", [](DoubleObject& self, JavaArgs&) { return JavaValue(self.value); });
  return cls;
}

std::shared_ptr<SimulatedClass> makeHashMap() {
  auto cls = std::make_shared<SimulatedClass>("java.util.HashMap");
  cls->constructor("()V", [](JavaArgs&) { return std::make_shared<MapObject>(); });
  // The capacity is only checked for being negative; the map grows as needed, so the value is not
  // kept.
  cls->constructor("(I)V", [](JavaArgs& a) {
    if (std::get<std::int32_t>(a[0]) < 0)
      throw JavaException("java.lang.IllegalArgumentException", "Illegal initial capacity");
    return std::make_shared<MapObject>();
  });
  cls->method<MapObject>("put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;",
                         [](MapObject& self, JavaArgs& a) -> JavaValue {
                           if (JavaValue* old = self.find(a[0])) {
                             // Copied before the overwrite, since old points at the slot that is
                             // about to change. Putting 1 and then 2 under one key returns 1 from
                             // the second call and leaves the size unchanged.
                             JavaValue previous = *old;
                             *old = a[1];
                             return previous;
                           }
                           self.entries.emplace_back(a[0], a[1]);
                           // A new key had no earlier value, so the answer is an empty object, the
                           // same as get() gives for a key that is not there.
                           return JavaObject();
                         });
  cls->method<MapObject>("get", "(Ljava/lang/Object;)Ljava/lang/Object;", [](MapObject& self, JavaArgs& a) -> JavaValue {
    JavaValue* v = self.find(a[0]);
    return v ? *v : JavaValue(JavaObject());
  });
  cls->method<MapObject>("size", "()I", [](MapObject& self, JavaArgs&) {
    return JavaValue(static_cast<std::int32_t>(self.entries.size()));
  });
  return cls;
}

}  // namespace

// The result points into the value itself or into the StringObject it refers to, so it is valid
// only while that string lives and is not replaced. A null object falls through to nullptr,
// because dynamic_cast of a null pointer is null.
const std::string* simulatedStringOf(const JavaValue& value) {
  if (auto* s = std::get_if<std::string>(&value)) return s;
  if (auto* o = std::get_if<JavaObject>(&value))
    if (auto* str = dynamic_cast<StringObject*>(o->impl().get())) return &str->text;
  return nullptr;
}

void addSimulatedJavaLangClasses(std::map<std::string, std::shared_ptr<SimulatedClass>>& classes) {
  for (auto cls : {makeString(), makeDouble(), makeHashMap()}) classes[cls->name()] = cls;
}

}  // namespace engine::java
