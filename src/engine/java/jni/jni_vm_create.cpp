// The desktop's VM: created in this process from the JDK's VM library, which is opened only
// when a jni backend is installed, so that runs on the simulated bridge (every player start)
// neither map it nor pay its relocations.
#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>

#include "engine/java/jni/jni_vm.h"
#include "engine/platform/log.h"

namespace engine::java::jni {
namespace {

std::function<void(const std::string&)>& output() {
  static auto* out = new std::function<void(const std::string&)>();
  return *out;
}

// The VM prints its warnings (and -Xcheck:jni its reports) through this hook rather than to the
// terminal, so they reach the game's log or a test.
jint JNICALL printFromVm(FILE*, const char* format, va_list args) {
  char buffer[2048];
  int n = std::vsnprintf(buffer, sizeof buffer, format, args);
  std::string text(buffer);
  if (processIsExiting()) return n;
  if (output()) output()(text);
  else if (text.find_first_not_of(" \n") != std::string::npos) log::warning("Java VM: " + text);
  return n;
}

using CreateJavaVm = jint(JNICALL*)(JavaVM**, void**, void*);

// The VM library's entry point; the library stays open for the process, as the VM does.
Result<CreateJavaVm> openVmLibrary() {
  void* library = ::dlopen(OT_JAVA_VM_LIBRARY, RTLD_NOW | RTLD_GLOBAL);
  if (!library) return Error{std::string("cannot open the Java VM library: ") + ::dlerror()};
  void* entry = ::dlsym(library, "JNI_CreateJavaVM");
  if (!entry) return Error{std::string("the Java VM library ") + OT_JAVA_VM_LIBRARY + " has no JNI_CreateJavaVM"};
  return reinterpret_cast<CreateJavaVm>(entry);
}

}  // namespace

Result<PlatformVm> obtainJavaVm(const JavaVmSettings& settings) {
  output() = settings.output;
  // -Xrs: the game, not the VM, answers the terminal's interrupt and termination signals.
  std::vector<std::string> texts = {"-Djava.class.path=" + settings.classPath, "-Xrs"};
  texts.insert(texts.end(), settings.options.begin(), settings.options.end());
  std::vector<JavaVMOption> options;
  for (auto& t : texts) options.push_back({const_cast<char*>(t.c_str()), nullptr});
  options.push_back({const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&printFromVm)});

  JavaVMInitArgs args{};
  args.version = JNI_VERSION_1_6;
  args.nOptions = static_cast<jint>(options.size());
  args.options = options.data();
  args.ignoreUnrecognized = JNI_FALSE;
  auto create = openVmLibrary();
  if (!create) return Error{create.error()};
  JavaVM* vm = nullptr;
  JNIEnv* e = nullptr;
  jint rc = (*create)(&vm, reinterpret_cast<void**>(&e), &args);
  if (rc != JNI_OK) return Error{"cannot create the Java VM (JNI error " + std::to_string(rc) + ")"};
  return PlatformVm{vm, nullptr};
}

}  // namespace engine::java::jni

#if defined(__SANITIZE_ADDRESS__)
// HotSpot takes SIGSEGV for its own null checks and safepoints: in a sanitizer build of a program
// that holds a VM, AddressSanitizer must leave that signal to it.
extern "C" const char* __asan_default_options() { return "handle_segv=0:allow_user_segv_handler=1"; }
// The VM keeps its own memory where the leak checker cannot see it, and is never destroyed, so
// the proxies Java still holds at exit (and what they own) are never released.
extern "C" const char* __lsan_default_suppressions() { return "leak:libjvm.so\nleak:libzip.so\nleak:libz.so\nleak:createProxy\n"; }
#endif
