#pragma once
// The process's one Java VM as the jni backend sees it: a JNIEnv for the calling thread (threads
// the VM does not know are attached on first use and detached when they end), class lookup by
// name through the application's class loader, local reference frames and Java exceptions taken
// out of the VM as C++ values.
//
// A process can hold only one VM and a VM cannot be started again once destroyed, so it starts at
// the first install of the jni backend and stays for the rest of the process; each backend
// instance only keeps its own class handles. On the desktop the VM is created here
// (JNI_CreateJavaVM); on Android it is the application's, taken from the platform.
#include <jni.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/result.h"

namespace engine::java::jni {

// How a desktop VM starts. Ignored on Android, where the VM already runs.
struct JavaVmSettings {
  std::string classPath;             // the jars with the bridge's and the platform's classes
  std::vector<std::string> options;  // further VM options, e.g. "-Xcheck:jni"
  // Receives what the VM itself prints (its warnings, -Xcheck:jni's reports); the log when empty.
  std::function<void(const std::string&)> output;
};

// Starts the VM, or takes the platform's, the first time; later calls return the same answer and
// ignore `settings`. An error says why (no VM library, the bridge's classes not on the class path).
Status startJavaVm(const JavaVmSettings& settings);
bool javaVmStarted();
// True once the process has begun to exit. The VM is never destroyed, so its threads (a plugin's
// callback thread, the cleaner releasing proxies, the VM's own printing) may still call into C++
// while exit destroys the objects those calls reach: from then on they are dropped.
bool processIsExiting();

// The calling thread's environment; attaches a thread the VM does not know (as a daemon, detached
// when the thread ends). Only after startJavaVm succeeded.
JNIEnv* env();

// A Java exception taken out of the VM (cleared there).
struct Thrown {
  std::string javaClass;  // "java.lang.IllegalStateException"
  std::string text;       // its toString(): class and message
};
// Clears a pending exception and describes it; nothing when none is pending.
std::optional<Thrown> takeException(JNIEnv* e);

// A class by its Java name ("java.util.HashMap", "a.B$C", "[I") through the application's class
// loader, so it works on threads Java did not start; a local reference, null with the exception
// left pending.
jclass findClass(JNIEnv* e, const std::string& name);

// UTF-8 <-> Java strings (through UTF-16: the VM's own "modified UTF-8" differs for characters
// outside the first plane and for NUL). toJavaString gives a local reference.
jstring toJavaString(JNIEnv* e, const std::string& text);
std::string fromJavaString(JNIEnv* e, jstring s);

// A global reference that follows the value's lifetime.
class GlobalRef {
 public:
  GlobalRef() = default;
  explicit GlobalRef(jobject local);  // takes a new global reference to `local` (which stays)
  ~GlobalRef();
  GlobalRef(const GlobalRef&) = delete;
  GlobalRef& operator=(const GlobalRef&) = delete;
  GlobalRef(GlobalRef&& other) noexcept : ref_(other.ref_) { other.ref_ = nullptr; }
  GlobalRef& operator=(GlobalRef&& other) noexcept;
  jobject get() const { return ref_; }
  explicit operator bool() const { return ref_ != nullptr; }

 private:
  jobject ref_ = nullptr;
};

// Every local reference made while it lives is released when it goes (PushLocalFrame /
// PopLocalFrame), so no call leaves references behind on a thread that never returns to Java.
class LocalFrame {
 public:
  explicit LocalFrame(JNIEnv* e, jint capacity = 16);
  ~LocalFrame();
  LocalFrame(const LocalFrame&) = delete;
  LocalFrame& operator=(const LocalFrame&) = delete;
  // Ends the frame now, keeping `ref` as a local reference of the frame outside.
  jobject keep(jobject ref);

 private:
  JNIEnv* env_;
  bool open_;
};

// The classes and methods the backend uses on every call, looked up once per VM.
struct Runtime {
  GlobalRef classLoader;
  jmethodID loadClass = nullptr;  // Class.forName(String, boolean, ClassLoader)
  GlobalRef classClass, stringClass, throwableClass;
  jmethodID throwableToString = nullptr;
  GlobalRef booleanClass, integerClass, longClass, floatClass, doubleClass, numberClass, characterClass;
  jmethodID booleanValueOf = nullptr, integerValueOf = nullptr, longValueOf = nullptr, floatValueOf = nullptr,
            doubleValueOf = nullptr, booleanValue = nullptr, intValue = nullptr, longValue = nullptr,
            floatValue = nullptr, doubleValue = nullptr, charValue = nullptr;
  GlobalRef methodFinder;
  jmethodID findMethod = nullptr, classNameOf = nullptr;
  GlobalRef proxyClass, proxyHandlerClass;
  jmethodID newProxyInstance = nullptr, newProxyHandler = nullptr;
};
// Only after startJavaVm succeeded.
const Runtime& runtime();

// --- What each way of getting a VM provides (jni_vm_create.cpp or jni_vm_android.cpp) ----------

struct PlatformVm {
  JavaVM* vm = nullptr;
  jobject classLoader = nullptr;  // a local or global reference; null: the system class loader
};
Result<PlatformVm> obtainJavaVm(const JavaVmSettings& settings);

// Registers the bridge's native methods on its Java classes (jni_natives.cpp).
Status registerBridgeNatives(JNIEnv* e);

}  // namespace engine::java::jni
