#pragma once
// The Java bridge: how the game reaches Java classes of the platform (the native plugin, the
// system dialogs) and how Java reaches back.
//
//   engine::java::JavaClass cls("com.example.Plugin");          // a class handle
//   int id = cls.callStatic<int>("Show", "title", 3);            // static call, "(Ljava/lang/String;I)I"
//   JavaObject map = JavaClass("java.util.HashMap").construct(4); // new java.util.HashMap(4)
//   map.callSig<JavaObject>("put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;", k, v);
//   JavaObject listener = JavaProxy::create(std::make_shared<MyListener>()); // implements an interface
//
// Java sends messages to scene objects by object name and method name (sendMessageToScene); they
// are delivered on the main thread at the start of the next frame.
//
// One backend is current, chosen at start-up by installJavaBridge(name) from a table of backends:
// "simulated" (C++ stand-ins registered by Java class name, the desktop's default) and, when it
// is built, "jni" (a real VM). Game code is the same on every backend.
//
// Threads: class handles, calls and proxies may be used from any thread (the jni backend attaches
// a thread the VM does not know and detaches it when it ends); installJavaBridge and message
// delivery are main thread.
// Errors: a class or method that does not exist and arguments that do not fit it are refused with
// JavaException, thrown to the caller (as Java would throw ClassNotFoundException,
// NoSuchMethodError or IllegalArgumentException). An exception thrown inside the Java method or
// constructor itself is logged (class, method, exception) and the call answers the neutral value
// of its result: nothing, false, zero, the empty text or a null object. The game goes on without
// the platform's answer instead of unwinding through code that cannot know Java's exceptions.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/java/java_value.h"
#include "engine/platform/result.h"

namespace engine::java {

class JavaProxy;

// The backend's side of a class handle.
class JavaClassImpl {
 public:
  virtual ~JavaClassImpl() = default;
  virtual const std::string& name() const = 0;
  virtual JavaValue callStatic(const JavaMethod& method, JavaArgs& args) = 0;
  // `constructor` has the name "<init>" and a result of "V".
  virtual JavaObject construct(const JavaMethod& constructor, JavaArgs& args) = 0;
};

class JavaBackend {
 public:
  virtual ~JavaBackend() = default;
  virtual const char* name() const = 0;
  // Throws JavaException ("java.lang.ClassNotFoundException") for an unknown class.
  virtual std::shared_ptr<JavaClassImpl> findClass(const std::string& className) = 0;
  // An object that Java sees as an implementation of proxy->interfaceName().
  virtual JavaObject createProxy(std::shared_ptr<JavaProxy> proxy) = 0;
};

// A handle of a Java class; released when the handle goes.
class JavaClass {
 public:
  // Looks the class up in the current backend; throws JavaException when it does not exist.
  explicit JavaClass(const std::string& className);

  const std::string& name() const { return impl_->name(); }

  template <class R = void, class... A>
  R callStatic(const std::string& method, A&&... args) const {
    JavaArgs list = makeArgs(std::forward<A>(args)...);
    JavaMethod m = methodFor<R>(method, list);
    return fromJava<R>(impl_->callStatic(m, list), name() + "." + m.name + m.signature);
  }
  template <class R = void, class... A>
  R callStaticSig(const std::string& method, const std::string& signature, A&&... args) const {
    JavaArgs list = makeArgs(std::forward<A>(args)...);
    JavaMethod m{method, signature, true, false};
    return fromJava<R>(impl_->callStatic(m, list), name() + "." + m.name + m.signature);
  }
  // new Class(args...), the constructor chosen by the arguments' types.
  template <class... A>
  JavaObject construct(A&&... args) const {
    JavaArgs list = makeArgs(std::forward<A>(args)...);
    return impl_->construct(JavaMethod{"<init>", signatureOf(list, "V"), false, false}, list);
  }
  template <class... A>
  JavaObject constructSig(const std::string& signature, A&&... args) const {
    JavaArgs list = makeArgs(std::forward<A>(args)...);
    return impl_->construct(JavaMethod{"<init>", signature, true, false}, list);
  }

 private:
  std::shared_ptr<JavaClassImpl> impl_;
};

// A C++ object that implements a Java interface: Java's calls on the proxy object arrive at
// invoke(), on the thread Java calls from. The proxy lives as long as Java (or C++) holds it.
class JavaProxy : public std::enable_shared_from_this<JavaProxy> {
 public:
  explicit JavaProxy(std::string interfaceName) : interfaceName_(std::move(interfaceName)) {}
  virtual ~JavaProxy() = default;
  const std::string& interfaceName() const { return interfaceName_; }

  // A method of the interface was called; an unknown method should throw JavaException
  // ("java.lang.AbstractMethodError"). The result is returned to Java.
  virtual JavaValue invoke(const std::string& method, JavaArgs& args) = 0;

  // The object to hand to Java, made by the current backend.
  static JavaObject create(std::shared_ptr<JavaProxy> proxy);

 private:
  std::string interfaceName_;
};

// A proxy whose methods are C++ functions by method name.
class JavaFunctionProxy : public JavaProxy {
 public:
  using Method = std::function<JavaValue(JavaArgs&)>;
  explicit JavaFunctionProxy(std::string interfaceName) : JavaProxy(std::move(interfaceName)) {}
  JavaFunctionProxy& on(const std::string& method, Method fn);
  JavaValue invoke(const std::string& method, JavaArgs& args) override;

 private:
  std::vector<std::pair<std::string, Method>> methods_;
};

// --- Backends ----------------------------------------------------------------------------------

using JavaBackendFactory = std::function<std::unique_ptr<JavaBackend>()>;
// Adds a backend to the start-up table, or replaces the one of that name (the simulated one is
// always there).
void registerJavaBackend(const std::string& name, JavaBackendFactory factory);
std::vector<std::string> javaBackendNames();

// Start-up: makes the named backend current (a fresh instance, so its stand-ins start anew) and
// installs the frame hook that delivers Java's messages. An unknown name (the error lists the
// known ones) or a backend that cannot start is an error, and the current backend stays. Calling
// it again replaces the backend; the hook is installed once.
Status installJavaBridge(const std::string& backendName = "simulated");
// Removes the hook, drops the queued messages and the backend (calls still in flight on other
// threads finish on it); nothing when not installed.
void uninstallJavaBridge();
// The current backend; throws JavaException when none is installed.
JavaBackend& javaBackend();
bool javaBridgeInstalled();

// For backends: an exception thrown inside `where` ("com.x.Y.method(I)V"); logs it and returns
// the neutral value of the result descriptor.
JavaValue answerJavaException(const std::string& where, const std::string& exception, std::string_view resultDescriptor);

// --- Messages from Java to scene objects ---------------------------------------------------------

// Any thread. Queues `method(message)` for the scene object found by the path `objectName`;
// delivered on the main thread by deliverJavaMessages() (the frame hook, at the start of the
// frame) through SceneObject::sendMessage with the message as a string argument. A missing
// object or method is logged and the message dropped.
void sendMessageToScene(const std::string& objectName, const std::string& method, const std::string& message);
// Main thread: delivers the queued messages in the order they were sent. Returns how many.
int deliverJavaMessages();
// Drops queued messages (tests).
void clearJavaMessages();

}  // namespace engine::java

namespace engine {
// The start-up calls as the player spells them.
using java::installJavaBridge;
using java::uninstallJavaBridge;
}  // namespace engine
