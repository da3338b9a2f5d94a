#pragma once
// The Java bridge's "jni" backend: the bridge's calls go to a real Java VM (the JDK's on the
// desktop, the application's on Android) and Java's calls on proxies come back to C++ objects
// from whichever Java thread makes them.
//
//   engine::java::jni::registerJniBackend({classPath, {"-Xcheck:jni"}, nullptr});
//   engine::installJavaBridge("jni");
//
// A Java exception thrown inside a method or constructor is cleared, logged with the class, the
// method and the exception's text, and answered with the neutral value of the result (see
// java_bridge.h); a class or method that does not exist, or arguments that do not fit, are
// refused with JavaException, as on every backend.
#include <memory>

#include "engine/java/java_bridge.h"
#include "engine/java/jni/jni_vm.h"

namespace engine::java::jni {

// The settings a desktop build starts its VM with: the jars built with the game (the bridge's
// classes and the plugin's stand-ins) and a small heap.
JavaVmSettings defaultJavaVmSettings();

// Adds "jni" to the bridge's backend table. The VM starts with `settings` at the first install
// (an error there fails the install with the reason) and stays for the rest of the process.
void registerJniBackend(JavaVmSettings settings = defaultJavaVmSettings());

std::unique_ptr<JavaBackend> createJniBackend(const JavaVmSettings& settings);

}  // namespace engine::java::jni
