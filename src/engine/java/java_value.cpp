/*
 * Builds JNI descriptors and signatures from C++ values, splits signatures back into parameters,
 * checks whether a value fits a parameter, and words values for error messages. A call by argument
 * types starts in signatureOf(), which joins descriptorOf() of each argument; the finished
 * JavaMethod then goes through JavaObject::invoke() to the handle's implementation.
 * parameterDescriptors() works the other way, giving one descriptor per parameter to hold values
 * against. The functions share no state.
 */
#include "engine/java/java_value.h"

#include <algorithm>

namespace engine::java {

// Without a ')' the whole text comes back here and result() is empty, so the two parts joined
// still give the signature.
std::string_view JavaMethod::parameters() const {
  std::string_view s = signature;
  auto close = s.find(')');
  return close == std::string_view::npos ? s : s.substr(0, close + 1);
}

std::string_view JavaMethod::result() const {
  std::string_view s = signature;
  auto close = s.find(')');
  return close == std::string_view::npos ? std::string_view{} : s.substr(close + 1);
}

std::string JavaObject::className() const { return impl_ ? impl_->className() : (nullClass_.empty() ? "java.lang.Object" : nullClass_); }

JavaValue JavaObject::invoke(const JavaMethod& method, JavaArgs& args) const {
  if (!impl_) throw JavaException("java.lang.NullPointerException", "calling " + method.name + " on a null object");
  return impl_->call(method, args);
}

std::string descriptorOfClass(std::string_view className) {
  std::string out = "L";
  out += className;
  std::replace(out.begin(), out.end(), '.', '/');
  return out + ";";
}

std::string descriptorOf(const JavaValue& value) {
  // The case numbers are positions in the JavaValue variant, here and in describe(); reordering
  // its alternatives means renumbering both.
  switch (value.index()) {
    case 0: return "V";
    case 1: return "Z";
    case 2: return "I";
    case 3: return "J";
    case 4: return "F";
    case 5: return "D";
    case 6: return "Ljava/lang/String;";
    default: return descriptorOfClass(std::get<JavaObject>(value).className());
  }
}

// An argument holding no value adds "V" inside the parentheses, which parameterDescriptors()
// rejects as malformed.
std::string signatureOf(const JavaArgs& args, std::string_view resultDescriptor) {
  std::string out = "(";
  for (const auto& a : args) out += descriptorOf(a);
  out += ")";
  out += resultDescriptor;
  return out;
}

// For "(Ljava/lang/String;I)V" the first pass runs from index 1 to the ';' at 18, the second takes
// "I" at 19, and ')' at 20 ends the loop. "()V" also gives an empty list, so only `ok` tells it
// from a malformed signature.
std::vector<std::string> parameterDescriptors(std::string_view signature, bool* ok) {
  std::vector<std::string> out;
  auto fail = [&] {
    if (ok) *ok = false;
    return std::vector<std::string>{};
  };
  if (signature.empty() || signature[0] != '(') return fail();
  std::size_t i = 1;
  while (i < signature.size() && signature[i] != ')') {
    std::size_t start = i;
    while (i < signature.size() && signature[i] == '[') ++i;
    if (i >= signature.size()) return fail();
    if (signature[i] == 'L') {
      auto end = signature.find(';', i);
      if (end == std::string_view::npos) return fail();
      i = end + 1;
    } else if (std::string_view("ZBCSIJFD").find(signature[i]) != std::string_view::npos) {
      ++i;
    } else {
      return fail();
    }
    out.emplace_back(signature.substr(start, i - start));
  }
  // The text ran out before a ')'.
  if (i >= signature.size()) return fail();
  if (ok) *ok = true;
  return out;
}

bool matchesDescriptor(const JavaValue& value, std::string_view descriptor) {
  const bool reference = isReferenceDescriptor(descriptor);
  if (auto* o = std::get_if<JavaObject>(&value)) {
    if (!reference) return false;
    return o->isNull() || descriptor == "Ljava/lang/Object;" || descriptor == descriptorOfClass(o->className());
  }
  if (std::holds_alternative<std::string>(value))
    return descriptor == "Ljava/lang/String;" || descriptor == "Ljava/lang/Object;" ||
           descriptor == "Ljava/lang/CharSequence;";
  // Primitives are not widened: an int gives "I" and does not fit "J".
  return descriptorOf(value) == descriptor;
}

std::string describe(const JavaValue& value) {
  switch (value.index()) {
    case 0: return "no value";
    case 1: return "boolean";
    case 2: return "int";
    case 3: return "long";
    case 4: return "float";
    case 5: return "double";
    case 6: return "String";
    default: {
      const auto& o = std::get<JavaObject>(value);
      return o.isNull() ? "null" : "object of " + o.className();
    }
  }
}

std::string describeArguments(const JavaArgs& args) {
  std::string out = "(";
  for (std::size_t i = 0; i < args.size(); ++i) out += (i ? ", " : "") + describe(args[i]);
  return out + ")";
}

void throwWrongResult(const std::string& what, const JavaValue& got, const char* wanted) {
  throw JavaException("java.lang.ClassCastException", what + " returned " + describe(got) + ", expected " + wanted);
}

}  // namespace engine::java
