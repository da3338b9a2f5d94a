#include "engine/java/simulated/simulated_backend.h"

#include <mutex>

namespace engine::java {
namespace {

struct Registry {
  std::mutex lock;
  std::map<std::string, SimulatedClassFactory> factories;
};

// Created on first use, so registrations from static initialisers work in whatever order those
// run. It is never deleted, so it is still there during static destruction.
Registry& registry() {
  static Registry* r = new Registry();
  return *r;
}

bool argsFit(const std::vector<std::string>& params, const JavaArgs& args) {
  if (params.size() != args.size()) return false;
  for (std::size_t i = 0; i < args.size(); ++i)
    if (!matchesDescriptor(args[i], params[i])) return false;
  return true;
}

// A C++ proxy seen from the simulated Java side: calling its methods runs the proxy.
class ProxyObject : public JavaObjectImpl {
 public:
  explicit ProxyObject(std::shared_ptr<JavaProxy> proxy) : proxy_(std::move(proxy)) {}
  const std::string& className() const override { return proxy_->interfaceName(); }
  // Only the name and the arguments reach the proxy; the signature is dropped, so the proxy can
  // tell overloads apart only by their arguments.
  JavaValue call(const JavaMethod& method, JavaArgs& args) override { return proxy_->invoke(method.name, args); }

 private:
  std::shared_ptr<JavaProxy> proxy_;
};

}  // namespace

// class_ is set by SimulatedClass::wrap(), so an object must have passed through it before this
// method or call() is used.
const std::string& SimulatedObject::className() const { return class_->name(); }

JavaValue SimulatedObject::call(const JavaMethod& method, JavaArgs& args) { return class_->callInstance(*this, method, args); }

template <class Fn>
void SimulatedClass::add(std::vector<Entry<Fn>>& list, const std::string& name, const std::string& signature, Fn fn) {
  bool ok = false;
  auto params = parameterDescriptors(signature, &ok);
  if (!ok) throw JavaException("java.lang.IllegalArgumentException", "malformed signature " + signature + " of " + name);
  // The result type is whatever follows ')': "(Ljava/lang/String;I)V" is stored with the result
  // "V".
  list.push_back({name, signature, std::move(params), signature.substr(signature.find(')') + 1), std::move(fn)});
}

SimulatedClass& SimulatedClass::staticMethod(const std::string& name, const std::string& signature, StaticFn fn) {
  add(statics_, name, signature, std::move(fn));
  return *this;
}

SimulatedClass& SimulatedClass::method(const std::string& name, const std::string& signature, MethodFn fn) {
  add(methods_, name, signature, std::move(fn));
  return *this;
}

SimulatedClass& SimulatedClass::constructor(const std::string& signature, ConstructorFn fn) {
  add(constructors_, "<init>", signature, std::move(fn));
  return *this;
}

// Entries are tried in declaration order. An exact request needs the same signature text, and
// wrong arguments are then an error at once; otherwise the first entry whose result and arguments
// fit wins, so where overloads overlap the narrower one must be declared first.
template <class Fn>
const SimulatedClass::Entry<Fn>& SimulatedClass::find(const std::vector<Entry<Fn>>& list, const JavaMethod& method,
                                                      const JavaArgs& args) const {
  for (const auto& e : list) {
    if (e.name != method.name) continue;
    if (method.exact) {
      if (e.signature != method.signature) continue;
      if (!argsFit(e.params, args))
        throw JavaException("java.lang.IllegalArgumentException",
                            name_ + "." + e.name + e.signature + " called with " + describeArguments(args));
      return e;
    }
    // With anyObjectResult set, an entry returning "Ljava/lang/String;" serves a caller who asked
    // for some other reference type, while one returning "I" still needs an equal result.
    bool resultFits = e.result == method.result() || (method.anyObjectResult && isReferenceDescriptor(e.result));
    if (resultFits && argsFit(e.params, args)) return e;
  }
  throw JavaException("java.lang.NoSuchMethodError", name_ + "." + method.name + method.signature);
}

void SimulatedClass::checkResult(const std::string& what, const std::string& declared, const JavaValue& value) const {
  bool fits = declared == "V" ? std::holds_alternative<std::monostate>(value) : matchesDescriptor(value, declared);
  if (!fits)
    throw JavaException("java.lang.IllegalStateException",
                        "stand-in " + name_ + "." + what + " returned " + describe(value) + " for " + declared);
}

// A stand-in's JavaException is an exception thrown inside the Java method: answered as every
// backend answers one.
JavaValue SimulatedClass::callStatic(const JavaMethod& method, JavaArgs& args) {
  // The lookup stays outside the try block, so a missing method or wrong arguments reach the
  // caller as an exception instead of being answered like one thrown by Java code.
  const auto& e = find(statics_, method, args);
  JavaValue result;
  try {
    result = e.fn(args);
  } catch (const JavaException& ex) {
    return answerJavaException(name_ + "." + e.name + e.signature, ex.what(), e.result);
  }
  checkResult(e.name, e.result, result);
  return result;
}

JavaValue SimulatedClass::callInstance(SimulatedObject& self, const JavaMethod& method, JavaArgs& args) {
  const auto& e = find(methods_, method, args);
  JavaValue result;
  try {
    result = e.fn(self, args);
  } catch (const JavaException& ex) {
    return answerJavaException(name_ + "." + e.name + e.signature, ex.what(), e.result);
  }
  checkResult(e.name, e.result, result);
  return result;
}

JavaObject SimulatedClass::construct(const JavaMethod& constructor, JavaArgs& args) {
  const auto& e = find(constructors_, constructor, args);
  try {
    return wrap(e.fn(args));
  } catch (const JavaException& ex) {
    // The answer is discarded because a constructor has no result; the caller gets a null object
    // of this class instead.
    answerJavaException(name_ + ".<init>" + e.signature, ex.what(), "V");
    return JavaObject::null(name_);
  }
}

JavaObject SimulatedClass::wrap(std::shared_ptr<SimulatedObject> object) {
  if (!object) return JavaObject::null(name_);
  // The object shares ownership of its class, so the class outlives the backend for as long as the
  // object is held. shared_from_this() needs the class itself to be owned by a shared_ptr.
  object->class_ = shared_from_this();
  return JavaObject(std::move(object));
}

SimulatedBackend::SimulatedBackend() {
  addSimulatedJavaLangClasses(classes_);
  // The table is copied under the lock and the factories run after its release, so a factory may
  // itself register a class without locking the same mutex twice.
  std::map<std::string, SimulatedClassFactory> factories;
  {
    std::lock_guard guard(registry().lock);
    factories = registry().factories;
  }
  for (auto& [name, factory] : factories)
    if (auto cls = factory()) classes_[name] = std::move(cls);
}

std::shared_ptr<JavaClassImpl> SimulatedBackend::findClass(const std::string& className) {
  auto it = classes_.find(className);
  if (it == classes_.end()) throw JavaException("java.lang.ClassNotFoundException", className);
  return it->second;
}

JavaObject SimulatedBackend::createProxy(std::shared_ptr<JavaProxy> proxy) {
  return JavaObject(std::make_shared<ProxyObject>(std::move(proxy)));
}

std::shared_ptr<SimulatedClass> SimulatedBackend::standIn(const std::string& className) const {
  auto it = classes_.find(className);
  return it == classes_.end() ? nullptr : it->second;
}

void registerSimulatedClass(const std::string& className, SimulatedClassFactory factory) {
  std::lock_guard guard(registry().lock);
  // A second registration under the same name replaces the first.
  registry().factories[className] = std::move(factory);
}

std::unique_ptr<JavaBackend> createSimulatedBackend() { return std::make_unique<SimulatedBackend>(); }

SimulatedBackend* simulatedBackend() {
  if (!javaBridgeInstalled()) return nullptr;
  // The pointer form of dynamic_cast yields nullptr when another kind of backend is installed.
  return dynamic_cast<SimulatedBackend*>(&javaBackend());
}

}  // namespace engine::java
