/*
 * Keeps the current Java backend and the table of factories behind one mutex, and routes class
 * lookups and proxy creation to that backend. Callers copy the shared pointer under the lock and
 * use it after unlocking, so slow or re-entrant backend calls do not block the others. Installing
 * publishes the backend first, then empties the message queue and adds the delivery hook.
 */
#include "engine/java/java_bridge.h"

#include <algorithm>
#include <mutex>

#include "engine/java/simulated/simulated_backend.h"
#include "engine/platform/backend_table.h"
#include "engine/platform/log.h"

namespace engine::java {
namespace {

struct BridgeState {
  std::mutex lock;
  BackendTable<JavaBackendFactory> backends{"Java bridge", {{"simulated", createSimulatedBackend}}};
  // Shared so that a call in flight on another thread keeps the backend it started with.
  std::shared_ptr<JavaBackend> current;
};

BridgeState& state() {
  // Built on first use and never deleted, so threads still running at process exit find a live
  // mutex.
  static BridgeState* s = new BridgeState();
  return *s;
}

std::shared_ptr<JavaBackend> currentBackend() {
  std::lock_guard guard(state().lock);
  if (!state().current) throw JavaException("java.lang.IllegalStateException", "no Java bridge backend is installed");
  return state().current;
}

}  // namespace

// The temporary shared pointer keeps the backend alive until findClass returns, even if it is
// replaced meanwhile.
JavaClass::JavaClass(const std::string& className) : impl_(currentBackend()->findClass(className)) {}

JavaObject JavaProxy::create(std::shared_ptr<JavaProxy> proxy) { return currentBackend()->createProxy(std::move(proxy)); }

JavaFunctionProxy& JavaFunctionProxy::on(const std::string& method, Method fn) {
  methods_.emplace_back(method, std::move(fn));
  return *this;
}

JavaValue JavaFunctionProxy::invoke(const std::string& method, JavaArgs& args) {
  // Searched in the order of the on() calls, so the first of two functions with the same name
  // wins.
  for (auto& [name, fn] : methods_)
    if (name == method) return fn(args);
  throw JavaException("java.lang.AbstractMethodError", interfaceName() + "." + method + " is not implemented");
}

void registerJavaBackend(const std::string& name, JavaBackendFactory factory) {
  std::lock_guard guard(state().lock);
  state().backends.add(name, std::move(factory));
}

std::vector<std::string> javaBackendNames() {
  std::lock_guard guard(state().lock);
  return state().backends.names();
}

void installJavaMessageHook();
void uninstallJavaMessageHook();

Status installJavaBridge(const std::string& backendName) {
  // The lock covers only the lookup. The factory runs unlocked, since the mutex is not recursive
  // and a factory may call back into this bridge.
  auto factory = [&] {
    std::lock_guard guard(state().lock);
    return state().backends.find(backendName);
  }();
  if (!factory) return Error{factory.error()};
  std::shared_ptr<JavaBackend> backend = factory.value()();
  if (!backend) return Error{"the Java bridge backend \"" + backendName + "\" could not start"};
  {
    std::lock_guard guard(state().lock);
    state().current = std::move(backend);
  }
  clearJavaMessages();
  installJavaMessageHook();
  return Status::success();
}

void uninstallJavaBridge() {
  uninstallJavaMessageHook();
  clearJavaMessages();
  std::lock_guard guard(state().lock);
  state().current.reset();
}

JavaValue answerJavaException(const std::string& where, const std::string& exception, std::string_view resultDescriptor) {
  log::error("Java exception in " + where + ": " + exception);
  // The first character picks the result, and an empty descriptor counts as void. Types without a
  // case, such as I, B, S and C, share the 32-bit zero.
  switch (resultDescriptor.empty() ? 'V' : resultDescriptor[0]) {
    case 'V': return {};
    case 'Z': return false;
    case 'J': return std::int64_t{0};
    case 'F': return 0.0f;
    case 'D': return 0.0;
    case 'L':
    case '[':
      if (resultDescriptor == "Ljava/lang/String;") return std::string();
      if (resultDescriptor[0] == '[') return JavaObject::null("java.lang.Object");
      {
        // Drops the leading L and the final semicolon: "Ljava/util/Map;" has 15 characters, so 13
        // are kept from index 1, giving "java.util.Map".
        std::string name(resultDescriptor.substr(1, resultDescriptor.size() - 2));
        std::replace(name.begin(), name.end(), '/', '.');
        return JavaObject::null(name);
      }
    default: return std::int32_t{0};
  }
}

// The reference owns no share of the backend, so it is valid only while the backend stays current
// or is held elsewhere.
JavaBackend& javaBackend() { return *currentBackend(); }

bool javaBridgeInstalled() {
  std::lock_guard guard(state().lock);
  return state().current != nullptr;
}

}  // namespace engine::java
