// Android's VM: the application's own, which SDL's Java glue hands to native code. Classes of the
// APK are found through the activity's class loader, as FindClass on a thread the VM did not start
// sees only the system's classes.
#include <SDL_system.h>

#include "engine/java/jni/jni_vm.h"

namespace engine::java::jni {

Result<PlatformVm> obtainJavaVm(const JavaVmSettings&) {
  auto* e = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
  if (!e) return Error{"SDL gives no JNIEnv"};
  JavaVM* vm = nullptr;
  if (e->GetJavaVM(&vm) != JNI_OK) return Error{"the JNIEnv names no Java VM"};
  auto activity = static_cast<jobject>(SDL_AndroidGetActivity());
  if (!activity) return Error{"SDL gives no activity"};
  jclass cls = e->GetObjectClass(activity);
  jmethodID getLoader = e->GetMethodID(cls, "getClassLoader", "()Ljava/lang/ClassLoader;");
  jobject loader = getLoader ? e->CallObjectMethod(activity, getLoader) : nullptr;
  e->DeleteLocalRef(cls);
  e->DeleteLocalRef(activity);
  if (!loader) {
    e->ExceptionClear();
    return Error{"the activity gives no class loader"};
  }
  return PlatformVm{vm, loader};  // a local reference; startJavaVm keeps a global one
}

}  // namespace engine::java::jni
