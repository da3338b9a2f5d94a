// What Java calls in C++: the proxies' invocation handler and the messages to scene objects. Both
// may be called on any Java thread; the VM hands each call its thread's JNIEnv.
#include <cstdint>

#include "engine/java/jni/jni_objects.h"
#include "engine/platform/log.h"

namespace engine::java::jni {
namespace {

// The handle is the address of a heap-allocated shared_ptr, carried through Java as a long. It may
// be dereferenced only until releaseNative deletes that shared_ptr.
std::shared_ptr<JavaProxy>& proxyOf(jlong handle) {
  return *reinterpret_cast<std::shared_ptr<JavaProxy>*>(static_cast<std::intptr_t>(handle));
}

// A C++ failure goes back to the Java caller as a Java exception of the same class when Java has
// one (AbstractMethodError for a method the proxy lacks), else as a RuntimeException.
void throwIntoJava(JNIEnv* e, const std::string& javaClass, const std::string& message) {
  // When Java has no such class, findClass returns null with its exception pending, which must be
  // cleared before FindClass may run. The IsAssignableFrom test keeps a class that exists but is
  // no Throwable away from ThrowNew.
  jclass cls = findClass(e, javaClass);
  if (!cls || !e->IsAssignableFrom(cls, static_cast<jclass>(runtime().throwableClass.get()))) {
    e->ExceptionClear();
    cls = e->FindClass("java/lang/RuntimeException");
  }
  // This only marks the exception as pending; Java sees it once the native method returns.
  e->ThrowNew(cls, message.c_str());
}

jobject JNICALL invokeNative(JNIEnv* e, jclass, jlong handle, jstring method, jobjectArray args) {
  if (processIsExiting()) return nullptr;
  const std::shared_ptr<JavaProxy>& proxy = proxyOf(handle);
  std::string name = fromJavaString(e, method);
  std::string failedClass, failure, javaMessage;
  {
    // The frame closes before the failure is thrown into Java below, which is why the strings
    // describing it are declared outside.
    LocalFrame frame(e, 16);
    try {
      JavaArgs list;
      // A null array, which java.lang.reflect.Proxy passes for a method without arguments, counts
      // as an empty list.
      jsize n = args ? e->GetArrayLength(args) : 0;
      for (jsize i = 0; i < n; ++i) {
        jobject arg = e->GetObjectArrayElement(args, i);
        list.push_back(fromBoxed(e, arg));
        // Dropped one by one, so the frame's use of references does not grow with the number of
        // arguments.
        e->DeleteLocalRef(arg);
      }
      JavaValue result = proxy->invoke(name, list);
      // keep closes the frame and carries the result out of it; returned plainly, the reference
      // would be released by the frame's destructor.
      return frame.keep(toBoxed(e, result));
    } catch (const JavaException& ex) {
      // A text "java.lang.IllegalStateException: closed" leaves "closed" as javaMessage; without
      // that prefix javaMessage stays empty and the whole text is passed on.
      failedClass = ex.javaClass();
      failure = ex.what();
      // Java puts its class in front of the message itself.
      if (failure.starts_with(failedClass + ": ")) javaMessage = failure.substr(failedClass.size() + 2);
    } catch (const std::exception& ex) {
      failedClass = "java.lang.RuntimeException";
      failure = ex.what();
    }
  }
  log::error("Java bridge: " + proxy->interfaceName() + "." + name + " failed in C++: " + failure);
  throwIntoJava(e, failedClass, javaMessage.empty() ? failure : javaMessage);
  return nullptr;
}

// Drops only the reference Java held: the JavaProxy itself lives on while another shared_ptr owns
// it.
void JNICALL releaseNative(JNIEnv*, jclass, jlong handle) {
  if (!processIsExiting()) delete &proxyOf(handle);
}

void JNICALL sendNative(JNIEnv* e, jclass, jstring objectName, jstring method, jstring message) {
  if (processIsExiting()) return;
  sendMessageToScene(fromJavaString(e, objectName), fromJavaString(e, method), fromJavaString(e, message));
}

// Needs the class loader in Runtime, because findClass goes through it. A missing class or a
// mismatched signature leaves a Java exception pending, which is cleared in favour of the returned
// Error.
Status registerOn(JNIEnv* e, const char* className, const JNINativeMethod* methods, jint count) {
  jclass cls = findClass(e, className);
  if (!cls || e->RegisterNatives(cls, methods, count) != JNI_OK) {
    e->ExceptionClear();
    return Error{std::string("cannot register the native methods of ") + className};
  }
  e->DeleteLocalRef(cls);
  return Status::success();
}

}  // namespace

Status registerBridgeNatives(JNIEnv* e) {
  // Names and signatures must match the Java declarations exactly (J is the long handle), and the
  // counts passed below must match the arrays.
  const JNINativeMethod handler[] = {
      {const_cast<char*>("invokeNative"), const_cast<char*>("(JLjava/lang/String;[Ljava/lang/Object;)Ljava/lang/Object;"),
       reinterpret_cast<void*>(&invokeNative)},
      {const_cast<char*>("releaseNative"), const_cast<char*>("(J)V"), reinterpret_cast<void*>(&releaseNative)},
  };
  const JNINativeMethod messages[] = {
      {const_cast<char*>("send"), const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
       reinterpret_cast<void*>(&sendNative)},
  };
  if (Status st = registerOn(e, "com.oltra.engine.java.ProxyHandler", handler, 2); !st) return st;
  return registerOn(e, "com.oltra.engine.java.SceneMessages", messages, 1);
}

// A Character becomes its UTF-16 unit as an int32, so 'A' arrives as 65 and would box back as an
// Integer. A class not listed, such as Short, becomes an object handle.
JavaValue fromBoxed(JNIEnv* e, jobject boxed) {
  const Runtime& r = runtime();
  auto is = [&](const GlobalRef& cls) { return e->IsInstanceOf(boxed, static_cast<jclass>(cls.get())) != JNI_FALSE; };
  JavaValue value;
  // Null has to be tested first, since IsInstanceOf answers true for a null reference and it would
  // pass for a String.
  if (!boxed) value = JavaObject();
  else if (is(r.stringClass)) value = fromJavaString(e, static_cast<jstring>(boxed));
  else if (is(r.booleanClass)) value = e->CallBooleanMethod(boxed, r.booleanValue) != JNI_FALSE;
  else if (is(r.integerClass)) value = std::int32_t{e->CallIntMethod(boxed, r.intValue)};
  else if (is(r.longClass)) value = std::int64_t{e->CallLongMethod(boxed, r.longValue)};
  else if (is(r.floatClass)) value = e->CallFloatMethod(boxed, r.floatValue);
  else if (is(r.doubleClass)) value = e->CallDoubleMethod(boxed, r.doubleValue);
  else if (is(r.characterClass)) value = std::int32_t{e->CallCharMethod(boxed, r.charValue)};
  else value = wrapObject(e, boxed);
  // Unboxing cannot throw, but the VM wants every call's exception checked.
  if (auto thrown = takeException(e)) throw JavaException(thrown->javaClass, thrown->text);
  return value;
}

jobject toBoxed(JNIEnv* e, const JavaValue& value) {
  const Runtime& r = runtime();
  // The value travels through C varargs, where a float is promoted to double; hence the float case
  // passes a jdouble, which the VM narrows again for the signature (F).
  auto box = [&](const GlobalRef& cls, jmethodID valueOf, auto v) {
    jobject boxed = e->CallStaticObjectMethod(static_cast<jclass>(cls.get()), valueOf, v);
    if (auto thrown = takeException(e)) throw JavaException(thrown->javaClass, thrown->text);
    return boxed;
  };
  // The cases are positions in the JavaValue variant, so reordering its alternatives breaks this
  // switch.
  switch (value.index()) {
    case 0: return nullptr;
    case 1: return box(r.booleanClass, r.booleanValueOf, static_cast<jboolean>(std::get<bool>(value)));
    case 2: return box(r.integerClass, r.integerValueOf, static_cast<jint>(std::get<std::int32_t>(value)));
    case 3: return box(r.longClass, r.longValueOf, static_cast<jlong>(std::get<std::int64_t>(value)));
    case 4: return box(r.floatClass, r.floatValueOf, static_cast<jdouble>(std::get<float>(value)));
    case 5: return box(r.doubleClass, r.doubleValueOf, static_cast<jdouble>(std::get<double>(value)));
    case 6: return toJavaString(e, std::get<std::string>(value));
    default: {
      const auto& o = std::get<JavaObject>(value);
      // The handle keeps its own reference; the caller gets a fresh local one.
      return o.isNull() ? nullptr : e->NewLocalRef(referenceOf(o));
    }
  }
}

}  // namespace engine::java::jni
