#pragma once
// Calls into the plugin's Java side that never throw into the game: a missing object answers the
// neutral value (false, "", null) and a Java exception is logged and answered the same way.
#include <string>
#include <string_view>

#include "engine/java/java_bridge.h"
#include "engine/platform/log.h"

namespace otplugin {

inline void logJavaFailure(std::string_view owner, std::string_view method, const engine::java::JavaException& e) {
  engine::log::error(std::string(owner) + ": " + std::string(method) + " failed: " + e.what());
}

// `method` of the Java object `target`; R() when it is null or the call throws.
template <class R = void, class... A>
R callJava(const engine::java::JavaObject& target, std::string_view owner, const std::string& method, A&&... args) {
  if (!target) return R();
  try {
    return target.call<R>(method, std::forward<A>(args)...);
  } catch (const engine::java::JavaException& e) {
    logJavaFailure(owner, method, e);
    return R();
  }
}

// The static `method` of the Java class `cls`; R() when it is null or the call throws.
template <class R = void, class... A>
R callJavaStatic(const engine::java::JavaClass* cls, std::string_view owner, const std::string& method, A&&... args) {
  if (!cls) return R();
  try {
    return cls->callStatic<R>(method, std::forward<A>(args)...);
  } catch (const engine::java::JavaException& e) {
    logJavaFailure(owner, method, e);
    return R();
  }
}

}  // namespace otplugin
