/*
 * Brings up the process's Java VM once and gives the rest of the backend its way into it.
 * startJavaVm obtains the VM, fills the shared Runtime with global class references and method
 * ids, registers the native methods and remembers the outcome for later calls. Class lookup,
 * exception translation and reference handling then read that shared state without taking its
 * lock, so they depend on the start having come first. The order inside the start matters too,
 * because its later steps already use these same helpers.
 */
#include "engine/java/jni/jni_vm.h"

#include <atomic>
#include <cstdlib>
#include <mutex>

#include "engine/platform/log.h"

namespace engine::java::jni {
namespace {

// The lock covers the start and its remembered outcome; vm and runtime are written during the
// start and read without it afterwards.
struct VmState {
  std::mutex lock;
  bool tried = false;
  Status started = Error{"the Java VM has not been started"};
  JavaVM* vm = nullptr;
  Runtime runtime;
};

// Allocated and never deleted, so exit does not destroy the mutex or the global references while
// Java threads may still be using them.
VmState& state() {
  static VmState* s = new VmState();
  return *s;
}

// AttachCurrentThread takes JNIEnv** in Android's jni.h and void** in the JDK's.
struct EnvOut {
  JNIEnv** env;
  // Only one of the two conversions fits the parameter type of the header in use, so the same call
  // compiles with both.
  operator JNIEnv**() const { return env; }
  operator void**() const { return reinterpret_cast<void**>(env); }
};

// Detaches, when the thread ends, a thread this backend attached (never one Java started).
struct Attachment {
  JavaVM* vm = nullptr;
  ~Attachment() {
    // vm stays null on a thread that env() did not attach, and such a thread is left as it is.
    if (vm) vm->DetachCurrentThread();
  }
};
thread_local Attachment attachment;

// Uses FindClass with a slashed name because findClass cannot work until Class, forName and the
// loader are known. The result is the global reference, so it outlives the local one; it is null
// when the class is missing.
jclass globalClass(JNIEnv* e, const char* jniName, GlobalRef& out) {
  jclass local = e->FindClass(jniName);
  if (local) {
    out = GlobalRef(local);
    e->DeleteLocalRef(local);
  }
  return static_cast<jclass>(out.get());
}

// Looks up everything of Runtime; the first missing piece is the error.
Status lookUpRuntime(JNIEnv* e, jobject platformLoader, Runtime& r) {
  // Releases the local references made during the look-up; what must last is copied into a
  // GlobalRef first.
  LocalFrame frame(e, 32);
  std::string missing;
  // Keeps the name of the first failure only, so a later one does not hide it.
  auto need = [&](bool ok, const std::string& what) {
    if (!ok && missing.empty()) missing = what;
    return ok;
  };
  jclass classClass = globalClass(e, "java/lang/Class", r.classClass);
  if (!need(classClass, "java.lang.Class")) return Error{missing};
  r.loadClass = e->GetStaticMethodID(classClass, "forName", "(Ljava/lang/String;ZLjava/lang/ClassLoader;)Ljava/lang/Class;");
  if (platformLoader) {
    r.classLoader = GlobalRef(platformLoader);
  } else {
    // Without a loader from the platform, the system class loader is used, which searches the
    // class path given to the VM.
    jclass loaderClass = e->FindClass("java/lang/ClassLoader");
    jmethodID system = loaderClass ? e->GetStaticMethodID(loaderClass, "getSystemClassLoader", "()Ljava/lang/ClassLoader;") : nullptr;
    if (system) r.classLoader = GlobalRef(e->CallStaticObjectMethod(loaderClass, system));
  }
  if (!need(r.classLoader && r.loadClass, "the application's class loader")) return Error{missing};

  // One row per wrapper class. The numeric rows have no getter, as Number's getters below serve
  // them all; Boolean and Character are not Numbers and bring their own. Character has no valueOf
  // because toBoxed never makes one.
  struct Box {
    const char* name;
    GlobalRef* cls;
    const char* valueOf;
    jmethodID* valueOfId;
    const char* getter;
    const char* getterSig;
    jmethodID* getterId;
  } boxes[] = {
      {"java/lang/Boolean", &r.booleanClass, "(Z)Ljava/lang/Boolean;", &r.booleanValueOf, "booleanValue", "()Z", &r.booleanValue},
      {"java/lang/Integer", &r.integerClass, "(I)Ljava/lang/Integer;", &r.integerValueOf, nullptr, nullptr, nullptr},
      {"java/lang/Long", &r.longClass, "(J)Ljava/lang/Long;", &r.longValueOf, nullptr, nullptr, nullptr},
      {"java/lang/Float", &r.floatClass, "(F)Ljava/lang/Float;", &r.floatValueOf, nullptr, nullptr, nullptr},
      {"java/lang/Double", &r.doubleClass, "(D)Ljava/lang/Double;", &r.doubleValueOf, nullptr, nullptr, nullptr},
      {"java/lang/Character", &r.characterClass, nullptr, nullptr, "charValue", "()C", &r.charValue},
  };
  for (auto& b : boxes) {
    jclass cls = globalClass(e, b.name, *b.cls);
    if (!need(cls, b.name)) return Error{missing};
    if (b.valueOf) need((*b.valueOfId = e->GetStaticMethodID(cls, "valueOf", b.valueOf)) != nullptr, b.name);
    if (b.getter) need((*b.getterId = e->GetMethodID(cls, b.getter, b.getterSig)) != nullptr, b.name);
  }
  jclass number = globalClass(e, "java/lang/Number", r.numberClass);
  if (!need(number, "java.lang.Number")) return Error{missing};
  // Ids taken from Number dispatch virtually, so intValue works on an Integer and longValue on a
  // Long.
  r.intValue = e->GetMethodID(number, "intValue", "()I");
  r.longValue = e->GetMethodID(number, "longValue", "()J");
  r.floatValue = e->GetMethodID(number, "floatValue", "()F");
  r.doubleValue = e->GetMethodID(number, "doubleValue", "()D");
  globalClass(e, "java/lang/String", r.stringClass);
  jclass throwable = globalClass(e, "java/lang/Throwable", r.throwableClass);
  if (throwable) r.throwableToString = e->GetMethodID(throwable, "toString", "()Ljava/lang/String;");
  jclass proxy = globalClass(e, "java/lang/reflect/Proxy", r.proxyClass);
  if (proxy)
    r.newProxyInstance = e->GetStaticMethodID(
        proxy, "newProxyInstance",
        "(Ljava/lang/ClassLoader;[Ljava/lang/Class;Ljava/lang/reflect/InvocationHandler;)Ljava/lang/Object;");
  if (!need(r.stringClass && r.throwableToString && r.newProxyInstance && r.intValue && r.longValue && r.floatValue &&
                r.doubleValue,
            "the classes of java.lang"))
    return Error{missing};

  // The bridge's own classes come from the class path, like the platform's.
  jclass finder = findClass(e, "com.oltra.engine.java.MethodFinder");
  jclass handler = findClass(e, "com.oltra.engine.java.ProxyHandler");
  if (!finder || !handler) {
    // classNameOf is not looked up yet, so this merely clears the exception and gives a generic
    // description, which is dropped for the clearer error below.
    takeException(e);
    return Error{"the Java bridge's classes (com.oltra.engine.java.*) are not on the class path"};
  }
  // Set before classNameOf, since takeException takes a non-null classNameOf to mean that this
  // class is there as well.
  r.methodFinder = GlobalRef(finder);
  r.proxyHandlerClass = GlobalRef(handler);
  r.findMethod = e->GetStaticMethodID(
      finder, "find",
      "(Ljava/lang/Class;Ljava/lang/String;Z[Ljava/lang/String;[Ljava/lang/Object;Ljava/lang/String;)Ljava/lang/String;");
  r.classNameOf = e->GetStaticMethodID(finder, "classNameOf", "(Ljava/lang/Object;)Ljava/lang/String;");
  r.newProxyHandler = e->GetMethodID(handler, "<init>", "(JLjava/lang/String;)V");
  if (!need(r.findMethod && r.classNameOf && r.newProxyHandler, "the methods of com.oltra.engine.java.*"))
    return Error{missing};
  return Status::success();
}

// Expects a code point that is no surrogate; fromJavaString replaces those beforehand. U+20AC
// takes the three-byte branch and gives E2 82 AC.
void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Decodes one UTF-8 character at `i`; a malformed byte reads as U+FFFD and is skipped alone.
char32_t nextUtf8(const std::string& s, std::size_t& i) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char b = byte(i);
  // The number of continuation bytes the lead byte announces: E2 >> 4 is E, so 2. A stray
  // continuation byte or an impossible lead gives -1.
  int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
  if (extra == 0) {
    ++i;
    return b;
  }
  // Also catches a character cut off by the end of the text: E2 82 alone has i + 2 >= 2 and reads
  // as two U+FFFD, one for each byte.
  if (extra < 0 || i + extra >= s.size()) {
    ++i;
    return 0xFFFD;
  }
  // The mask keeps the lead byte's payload, 0x0F for two extra bytes. E2 82 AC goes from 2 to 0x82
  // to 0x20AC.
  char32_t c = b & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    c = (c << 6) | (byte(i + k) & 0x3F);
  }
  i += extra + 1;
  return c;
}

}  // namespace

namespace {
// Atomic because the exit handler sets it while Java threads may be reading it.
std::atomic<bool> exiting{false};
}  // namespace

bool processIsExiting() { return exiting; }

Status startJavaVm(const JavaVmSettings& settings) {
  std::lock_guard guard(state().lock);
  // A failed start is final as well: later calls get the same error and no second attempt is made.
  if (state().tried) return state().started;
  state().tried = true;
  // Registered after the objects that calls from Java reach were made, so it runs before exit
  // destroys them.
  std::atexit([] { exiting = true; });
  auto platform = obtainJavaVm(settings);
  if (!platform) return state().started = Error{platform.error()};
  // Must be set before the look-up, because GlobalRef's constructor reaches the VM through env().
  state().vm = platform->vm;
  JNIEnv* e = nullptr;
  // A thread that has just created the VM is attached already, so attaching is only the fallback.
  if (state().vm->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_6) != JNI_OK &&
      state().vm->AttachCurrentThread(EnvOut{&e}, nullptr) != JNI_OK)
    return state().started = Error{"cannot attach the starting thread to the Java VM"};
  // Filled in place: from the class loader on, the look-up finds classes as every later call does.
  Status st = lookUpRuntime(e, platform->classLoader, state().runtime);
  // Comes after the look-up, since finding the Java classes to register on needs the class loader
  // stored there.
  if (st) st = registerBridgeNatives(e);
  // An exception still pending makes an otherwise successful start fail; an earlier error keeps
  // its own text.
  if (auto thrown = takeException(e); thrown && st) st = Error{thrown->text};
  if (!st) return state().started = Error{"Java VM: " + st.error()};
  return state().started = Status::success();
}

bool javaVmStarted() {
  // While another thread is starting the VM, this waits for the outcome.
  std::lock_guard guard(state().lock);
  return state().started.ok();
}

// Must not take the state's lock: startJavaVm holds it while its look-up creates GlobalRefs, which
// call this, and the mutex is not recursive. Gives null without a VM or when attaching fails.
JNIEnv* env() {
  JavaVM* vm = state().vm;
  JNIEnv* e = nullptr;
  if (!vm) return nullptr;
  if (vm->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_6) == JNI_OK) return e;
  JavaVMAttachArgs args{JNI_VERSION_1_6, const_cast<char*>("game thread"), nullptr};
  if (vm->AttachCurrentThreadAsDaemon(EnvOut{&e}, &args) != JNI_OK) return nullptr;
  // Recorded only after a successful attach; it makes the thread's end detach it.
  attachment.vm = vm;
  return e;
}

const Runtime& runtime() { return state().runtime; }

std::optional<Thrown> takeException(JNIEnv* e) {
  jthrowable t = e->ExceptionOccurred();
  if (!t) return std::nullopt;
  // Cleared before the calls below, as Java methods must not be called while an exception is
  // pending.
  e->ExceptionClear();
  Thrown out{"java.lang.Throwable", "java.lang.Throwable"};
  const Runtime& r = runtime();
  if (r.classNameOf && r.throwableToString) {
    LocalFrame frame(e, 4);
    auto name = static_cast<jstring>(e->CallStaticObjectMethod(static_cast<jclass>(r.methodFinder.get()), r.classNameOf, t));
    // Describing the exception may itself throw, for instance from an overridden toString; that
    // second exception is cleared and the default text stays.
    if (!e->ExceptionCheck()) out.javaClass = fromJavaString(e, name);
    e->ExceptionClear();
    auto text = static_cast<jstring>(e->CallObjectMethod(t, r.throwableToString));
    if (!e->ExceptionCheck()) out.text = fromJavaString(e, text);
    e->ExceptionClear();
  }
  e->DeleteLocalRef(t);
  return out;
}

jclass findClass(JNIEnv* e, const std::string& name) {
  const Runtime& r = state().runtime;
  jstring jname = toJavaString(e, name);
  // JNI_TRUE also initialises the class, so its static initialiser may run here and a failure in
  // it counts as a failed look-up.
  auto cls = static_cast<jclass>(
      e->CallStaticObjectMethod(static_cast<jclass>(r.classClass.get()), r.loadClass, jname, JNI_TRUE, r.classLoader.get()));
  e->DeleteLocalRef(jname);
  return e->ExceptionCheck() ? nullptr : cls;
}

jstring toJavaString(JNIEnv* e, const std::string& text) {
  std::u16string utf16;
  // Enough for any input: a character never takes more UTF-16 units than it had bytes.
  utf16.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    char32_t c = nextUtf8(text, i);
    // Above U+FFFF a surrogate pair is needed: U+1F600 leaves 0xF600, whose upper bits give D83D
    // and lower ten bits DE00.
    if (c >= 0x10000) {
      c -= 0x10000;
      utf16 += static_cast<char16_t>(0xD800 + (c >> 10));
      utf16 += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    } else {
      utf16 += static_cast<char16_t>(c);
    }
  }
  return e->NewString(reinterpret_cast<const jchar*>(utf16.data()), static_cast<jsize>(utf16.size()));
}

std::string fromJavaString(JNIEnv* e, jstring s) {
  if (!s) return {};
  jsize n = e->GetStringLength(s);
  std::u16string utf16(static_cast<std::size_t>(n), u'\0');
  e->GetStringRegion(s, 0, n, reinterpret_cast<jchar*>(utf16.data()));
  std::string out;
  out.reserve(utf16.size());
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    char32_t c = utf16[i];
    // Joins a valid pair and steps over its second half: D83D DE00 gives 0x10000 + 0xF400 + 0x200
    // = U+1F600.
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] < 0xE000)
      c = 0x10000 + ((c - 0xD800) << 10) + (utf16[++i] - 0xDC00);
    else if (c >= 0xD800 && c < 0xE000)
      c = 0xFFFD;  // a lone surrogate has no UTF-8 form
    appendUtf8(out, c);
  }
  return out;
}

GlobalRef::GlobalRef(jobject local) : ref_(local ? env()->NewGlobalRef(local) : nullptr) {}

namespace {
// A reference let go on a thread that cannot be attached stays, rather than crash.
void release(jobject ref) {
  // An empty reference skips env(), so destroying one does not attach the thread.
  if (JNIEnv* e = ref ? env() : nullptr) e->DeleteGlobalRef(ref);
}
}  // namespace

GlobalRef::~GlobalRef() { release(ref_); }

GlobalRef& GlobalRef::operator=(GlobalRef&& other) noexcept {
  // Without this test, assigning to itself would release the reference and then keep it.
  if (this != &other) {
    release(ref_);
    ref_ = other.ref_;
    other.ref_ = nullptr;
  }
  return *this;
}

LocalFrame::LocalFrame(JNIEnv* e, jint capacity) : env_(e), open_(e->PushLocalFrame(capacity) == 0) {
  if (!open_) e->ExceptionClear();  // out of memory: the calls still run, on the outer frame
}

LocalFrame::~LocalFrame() {
  // After keep the frame is already popped; a second pop would close the caller's frame.
  if (open_) env_->PopLocalFrame(nullptr);
}

// The returned reference replaces `ref`, which dies with the frame. If the frame never opened,
// `ref` already belongs to the outer one and is returned as it is.
jobject LocalFrame::keep(jobject ref) {
  if (!open_) return ref;
  open_ = false;
  return env_->PopLocalFrame(ref);
}

}  // namespace engine::java::jni
