#pragma once
// The simulated Java backend: C++ stand-ins registered by Java class name play the Java classes
// of the platform on machines without a VM. A stand-in declares its static methods, instance
// methods and constructors with their JNI signatures, so a call with the wrong types fails here
// as it would on a phone (NoSuchMethodError). Stand-ins behave like the real classes: they may
// answer later, fail, or call back from another thread where the real class would.
//
// Each installJavaBridge("simulated") builds every registered stand-in anew, so state kept in a
// stand-in (open dialogs, loaded ads) starts empty with each backend.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/java/java_bridge.h"

namespace engine::java {

class SimulatedClass;

// An instance of a stand-in class. Subclasses keep the instance's state.
class SimulatedObject : public JavaObjectImpl {
 public:
  const std::string& className() const override;
  JavaValue call(const JavaMethod& method, JavaArgs& args) override;

 private:
  friend class SimulatedClass;
  std::shared_ptr<SimulatedClass> class_;
};

class SimulatedClass : public JavaClassImpl, public std::enable_shared_from_this<SimulatedClass> {
 public:
  using StaticFn = std::function<JavaValue(JavaArgs&)>;
  using MethodFn = std::function<JavaValue(SimulatedObject& self, JavaArgs&)>;
  using ConstructorFn = std::function<std::shared_ptr<SimulatedObject>(JavaArgs&)>;

  explicit SimulatedClass(std::string name) : name_(std::move(name)) {}

  // Declarations; signatures in JNI form, e.g. "(Ljava/lang/String;I)V".
  SimulatedClass& staticMethod(const std::string& name, const std::string& signature, StaticFn fn);
  SimulatedClass& method(const std::string& name, const std::string& signature, MethodFn fn);
  // An instance method of objects of type T (made by this class's constructors).
  template <class T>
  SimulatedClass& method(const std::string& name, const std::string& signature,
                         std::function<JavaValue(T&, JavaArgs&)> fn) {
    return method(name, signature, [fn](SimulatedObject& self, JavaArgs& a) { return fn(static_cast<T&>(self), a); });
  }
  // `signature` has the result "V", e.g. "(I)V".
  SimulatedClass& constructor(const std::string& signature, ConstructorFn fn);

  // Hands an instance of this class to Java code (a stand-in returning a new object).
  JavaObject wrap(std::shared_ptr<SimulatedObject> object);

  const std::string& name() const override { return name_; }
  JavaValue callStatic(const JavaMethod& method, JavaArgs& args) override;
  JavaObject construct(const JavaMethod& constructor, JavaArgs& args) override;
  JavaValue callInstance(SimulatedObject& self, const JavaMethod& method, JavaArgs& args);

 private:
  template <class Fn>
  struct Entry {
    std::string name;
    std::string signature;
    std::vector<std::string> params;
    std::string result;
    Fn fn;
  };
  template <class Fn>
  static void add(std::vector<Entry<Fn>>& list, const std::string& name, const std::string& signature, Fn fn);
  template <class Fn>
  const Entry<Fn>& find(const std::vector<Entry<Fn>>& list, const JavaMethod& method, const JavaArgs& args) const;
  void checkResult(const std::string& what, const std::string& declared, const JavaValue& value) const;

  std::string name_;
  std::vector<Entry<StaticFn>> statics_;
  std::vector<Entry<MethodFn>> methods_;
  std::vector<Entry<ConstructorFn>> constructors_;
};

class SimulatedBackend : public JavaBackend {
 public:
  SimulatedBackend();
  const char* name() const override { return "simulated"; }
  std::shared_ptr<JavaClassImpl> findClass(const std::string& className) override;
  JavaObject createProxy(std::shared_ptr<JavaProxy> proxy) override;
  // The stand-in of a class (nullptr when none is registered); tests use it to drive stand-ins.
  std::shared_ptr<SimulatedClass> standIn(const std::string& className) const;

 private:
  std::map<std::string, std::shared_ptr<SimulatedClass>> classes_;
};

// Registers a stand-in under its Java class name; the factory builds a fresh stand-in for every
// new simulated backend. Call at start-up (from a library's registration function) before
// installJavaBridge.
using SimulatedClassFactory = std::function<std::shared_ptr<SimulatedClass>()>;
void registerSimulatedClass(const std::string& className, SimulatedClassFactory factory);

std::unique_ptr<JavaBackend> createSimulatedBackend();
// The current backend when it is the simulated one, else nullptr.
SimulatedBackend* simulatedBackend();

// The simulated java.lang.String, java.lang.Double and java.util.HashMap, as the bridge's own
// users need them; registered with every simulated backend.
void addSimulatedJavaLangClasses(std::map<std::string, std::shared_ptr<SimulatedClass>>& classes);
// The text of a String value or of a java.lang.String object; nullptr for anything else.
const std::string* simulatedStringOf(const JavaValue& value);

}  // namespace engine::java
