// The Java bridge's argument conversion: the bytes name a class, a method and a signature (one
// line each; an empty signature is derived from the arguments) and then give the arguments, each
// a kind byte and its value. The arguments' descriptors are matched against the signature's
// parameters, converted to every result type, and passed to the simulated backend's stand-ins as
// a static call, a constructor and a call on what the constructor made. Java's refusals are
// exceptions the caller catches; anything else is a fault.
#include <cstring>

#include "engine/java/java_bridge.h"
#include "fuzz_support.h"

namespace {

using namespace engine::java;

class Reader {
 public:
  Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool done() const { return at_ >= size_; }
  std::string line() {
    std::string out;
    while (at_ < size_ && data_[at_] != '\n') out += static_cast<char>(data_[at_++]);
    if (at_ < size_) ++at_;
    return out;
  }
  std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
  template <class T>
  T number() {
    T value{};
    std::uint8_t raw[sizeof(T)] = {};
    for (auto& b : raw) b = byte();
    std::memcpy(&value, raw, sizeof(T));
    return value;
  }
  std::string text() {
    std::string out;
    for (std::size_t n = byte(); n > 0 && !done(); --n) out += static_cast<char>(byte());
    return out;
  }
  JavaValue value() {
    switch (byte() % 8) {
      case 0: return std::monostate{};
      case 1: return byte() % 2 == 1;
      case 2: return number<std::int32_t>();
      case 3: return number<std::int64_t>();
      case 4: return number<float>();
      case 5: return number<double>();
      case 6: return text();
      default: return JavaObject::null(text());
    }
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

template <class R>
void convert(JavaValue value) {
  try {
    (void)fromJava<R>(std::move(value), "fuzz()");
  } catch (const JavaException&) {
  }
}

void callBridge(const std::string& className, const JavaMethod& method, JavaArgs args) {
  try {
    auto cls = javaBackend().findClass(className);
    (void)cls->callStatic(method, args);
    JavaMethod constructor{"<init>", method.exact ? std::string(method.parameters()) + "V" : signatureOf(args, "V"),
                           method.exact, false};
    JavaObject made = cls->construct(constructor, args);
    if (made) (void)made.impl()->call(method, args);
  } catch (const JavaException&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::prepareProcess();
  static const bool bridge = static_cast<bool>(installJavaBridge("simulated"));
  Reader in(data, size);
  const std::string className = in.line();
  const std::string name = in.line();
  const std::string signature = in.line();
  JavaArgs args;
  while (!in.done() && args.size() < 16) args.push_back(in.value());

  bool ok = false;
  const auto parameters = parameterDescriptors(signature, &ok);
  for (const auto& parameter : parameters)
    for (const auto& arg : args) (void)matchesDescriptor(arg, parameter);
  for (const auto& arg : args) {
    (void)descriptorOf(arg);
    convert<bool>(arg);
    convert<std::int32_t>(arg);
    convert<std::int64_t>(arg);
    convert<float>(arg);
    convert<double>(arg);
    convert<std::string>(arg);
    convert<JavaObject>(arg);
  }
  (void)describeArguments(args);
  const JavaMethod method = signature.empty() ? JavaMethod{name, signatureOf(args, "Ljava/lang/Object;"), false, true}
                                              : JavaMethod{name, signature, true, false};
  (void)method.parameters();
  (void)method.result();
  if (bridge) callBridge(className, method, std::move(args));
  return 0;
}
