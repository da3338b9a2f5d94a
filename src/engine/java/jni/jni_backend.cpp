/*
 * Carries the bridge's calls into a Java VM through JNI: it finds classes and methods, converts
 * arguments and results, and turns Java exceptions into C++ ones or neutral answers. A call on a
 * handle goes from JniObject to the JniClass of its run-time class, where invoke() gets a method
 * entry, converts the arguments, makes the JNI call and wraps the result. Classes are cached for
 * the whole process and method entries per class, each under its own lock, which is released while
 * Java is asked. Local references live in a LocalFrame, so whatever outlasts a call is held as a
 * GlobalRef. The VM must be started by createJniBackend() before the rest is used.
 */
#include "engine/java/jni/jni_backend.h"

#include "engine/java/jni/jni_objects.h"
#include "engine/platform/log.h"

#ifndef OT_JAVA_CLASSPATH
#define OT_JAVA_CLASSPATH ""
#endif

namespace engine::java::jni {
namespace {

[[noreturn]] void refuse(const std::string& javaClass, const std::string& message) {
  throw JavaException(javaClass, message);
}

// A JNIEnv belongs to one thread, so each operation asks for its own instead of keeping one in a
// shared object.
JNIEnv* envOrThrow() {
  JNIEnv* e = env();
  if (!e) refuse("java.lang.IllegalStateException", "this thread cannot be attached to the Java VM");
  return e;
}

// "Ljava/lang/String;" -> "java.lang.String"; arrays keep Class.forName's own form ("[Ljava.lang.String;").
std::string classNameOfDescriptor(std::string d) {
  // Only an object descriptor loses its first and last character; an array such as
  // "[Ljava/lang/String;" keeps its 'L' and ';' and only has its slashes changed.
  if (d[0] == 'L') d = d.substr(1, d.size() - 2);
  for (char& c : d)
    if (c == '/') c = '.';
  return d;
}

// The process's class handles by name: a class is looked up once, whichever backend instance asks.
struct ClassCache {
  std::mutex lock;
  std::unordered_map<std::string, std::shared_ptr<JniClass>> byName;
};
// Never destroyed, so no global reference is released by static destruction while the process
// exits.
ClassCache& classCache() {
  static auto* c = new ClassCache();
  return *c;
}

// Two threads may have looked up the same class at once; the first to arrive fills the slot and
// the other gets that handle, so the name keeps one JniClass and one method cache.
std::shared_ptr<JniClass> cached(const std::string& name, jclass local) {
  std::lock_guard guard(classCache().lock);
  auto& slot = classCache().byName[name];
  if (!slot) slot = std::make_shared<JniClass>(name, GlobalRef(local));
  return slot;
}

// Arguments as JNI takes them; strings become local references of the caller's frame.
std::vector<jvalue> toArguments(JNIEnv* e, const std::string& className, const std::string& methodName,
                                const MethodEntry& m, const JavaArgs& args) {
  // refuse() does not return, so the code after each wrong() may count on the check having passed.
  auto wrong = [&] {
    refuse("java.lang.IllegalArgumentException",
           className + "." + methodName + m.signature + " called with " + describeArguments(args));
  };
  if (args.size() != m.params.size()) wrong();
  std::vector<jvalue> out(args.size());
  for (std::size_t i = 0; i < args.size(); ++i) {
    const auto& p = m.params[i];
    const JavaValue& a = args[i];
    jvalue& v = out[i];
    if (!isReferenceDescriptor(p.descriptor)) {
      char d = p.descriptor[0];
      // JavaValue has no kind for Java's byte, char and short, so an int is taken for them and cut
      // to size: 300 passed to a byte parameter arrives as 44. Other primitives need their exact
      // descriptor.
      const bool narrowInt = (d == 'B' || d == 'C' || d == 'S') && std::holds_alternative<std::int32_t>(a);
      if (!narrowInt && descriptorOf(a) != p.descriptor) wrong();
      switch (d) {
        case 'Z': v.z = std::get<bool>(a) ? JNI_TRUE : JNI_FALSE; break;
        case 'B': v.b = static_cast<jbyte>(std::get<std::int32_t>(a)); break;
        case 'C': v.c = static_cast<jchar>(std::get<std::int32_t>(a)); break;
        case 'S': v.s = static_cast<jshort>(std::get<std::int32_t>(a)); break;
        case 'I': v.i = std::get<std::int32_t>(a); break;
        case 'J': v.j = std::get<std::int64_t>(a); break;
        case 'F': v.f = std::get<float>(a); break;
        default: v.d = std::get<double>(a); break;
      }
    } else if (auto* s = std::get_if<std::string>(&a)) {
      if (!p.acceptsString) wrong();
      v.l = toJavaString(e, *s);
    } else if (auto* o = std::get_if<JavaObject>(&a)) {
      // The reference is borrowed from the handle in `args`, which must stay alive until the call
      // is over.
      v.l = o->isNull() ? nullptr : referenceOf(*o);
      // JNI does not check argument types itself, so an object of the wrong class has to be
      // refused before the call. Null fits any reference parameter and skips the test.
      if (v.l && !e->IsInstanceOf(v.l, static_cast<jclass>(p.cls.get()))) wrong();
    } else {
      wrong();
    }
  }
  return out;
}

// The declared result type decides the conversion, not the object's own class: a String returned
// by a method declared to return Object stays a handle. A null keeps the declared class, so
// passing it on later still gives a fitting signature.
JavaValue resultOf(JNIEnv* e, const std::string& descriptor, jobject local) {
  if (descriptor == "Ljava/lang/String;")
    return local ? JavaValue(fromJavaString(e, static_cast<jstring>(local))) : JavaValue(JavaObject::null("java.lang.String"));
  if (!local) return JavaObject::null(classNameOfDescriptor(descriptor));
  return wrapObject(e, local);
}

// Holds no state of its own; the VM, the runtime references and the class cache belong to the
// process, so several instances can share them.
class JniBackend : public JavaBackend {
 public:
  const char* name() const override { return "jni"; }
  std::shared_ptr<JavaClassImpl> findClass(const std::string& className) override {
    return JniClass::named(envOrThrow(), className);
  }
  JavaObject createProxy(std::shared_ptr<JavaProxy> proxy) override;
};

// Makes a Java handler that carries a pointer to a shared_ptr of the C++ proxy, then has Java
// build an object that implements the interface and sends its calls to that handler.
JavaObject JniBackend::createProxy(std::shared_ptr<JavaProxy> proxy) {
  JNIEnv* e = envOrThrow();
  const Runtime& r = runtime();
  auto iface = JniClass::named(e, proxy->interfaceName());
  LocalFrame frame(e, 8);
  // The handler owns this copy from its construction on and releases it when it is collected.
  auto* handle = new std::shared_ptr<JavaProxy>(proxy);
  // The pointer travels as a jlong, so it must point to a heap copy of the shared_ptr; the `proxy`
  // parameter is gone when this method returns.
  jobject handler = e->NewObject(static_cast<jclass>(r.proxyHandlerClass.get()), r.newProxyHandler,
                                 static_cast<jlong>(reinterpret_cast<std::intptr_t>(handle)),
                                 toJavaString(e, proxy->interfaceName()));
  if (!handler) {
    delete handle;
    auto thrown = takeException(e);
    refuse(thrown ? thrown->javaClass : "java.lang.IllegalStateException", "cannot make a proxy handler");
  }
  jobjectArray interfaces = e->NewObjectArray(1, static_cast<jclass>(r.classClass.get()), iface->get());
  jobject object = interfaces ? e->CallStaticObjectMethod(static_cast<jclass>(r.proxyClass.get()), r.newProxyInstance,
                                                          r.classLoader.get(), interfaces, handler)
                              : nullptr;
  // One test covers both steps above: if the interface array could not be made, `object` is null
  // and the exception is still waiting to be taken.
  if (auto thrown = takeException(e); thrown || !object)
    refuse(thrown ? thrown->javaClass : "java.lang.IllegalArgumentException",
           "cannot make a proxy of " + proxy->interfaceName() + (thrown ? ": " + thrown->text : ""));
  // The interface name is given because the proxy's run-time class has a generated name that would
  // mean nothing in signatures.
  return wrapObject(e, object, proxy->interfaceName());
}

}  // namespace

// --- Classes ------------------------------------------------------------------------------------

std::shared_ptr<JniClass> JniClass::named(JNIEnv* e, const std::string& name) {
  {
    // The lock is held for the search only. cached() takes the same mutex, which is not recursive,
    // so keeping it through the lookup would deadlock.
    std::lock_guard guard(classCache().lock);
    auto it = classCache().byName.find(name);
    if (it != classCache().byName.end()) return it->second;
  }
  LocalFrame frame(e, 4);
  jclass cls = findClass(e, name);
  // A failure of another kind, such as an error in a static initializer, keeps its own class; a
  // plain miss or a null without an exception is reported as ClassNotFoundException.
  if (auto thrown = takeException(e); thrown || !cls)
    refuse(thrown && thrown->javaClass != "java.lang.ClassNotFoundException" ? thrown->javaClass
                                                                             : "java.lang.ClassNotFoundException",
           thrown ? thrown->text : name);
  // cached() makes its global reference while the frame is still open; once the frame closes,
  // `cls` is no longer valid.
  return cached(name, cls);
}

std::shared_ptr<JniClass> JniClass::of(JNIEnv* e, jobject object) {
  LocalFrame frame(e, 4);
  auto name = static_cast<jstring>(e->CallStaticObjectMethod(static_cast<jclass>(runtime().methodFinder.get()),
                                                             runtime().classNameOf, object));
  if (auto thrown = takeException(e)) refuse(thrown->javaClass, thrown->text);
  // Looked up from the object itself: a proxy's or another loader's class has no name to find it by.
  jclass cls = e->GetObjectClass(object);
  return cached(fromJavaString(e, name), cls);
}

// Returns null only when the class has no such method, which lets methodFor() try another
// signature. A malformed signature or a parameter class that cannot be found throws instead.
std::shared_ptr<const MethodEntry> JniClass::lookUp(JNIEnv* e, Kind kind, const std::string& name,
                                                    const std::string& signature) {
  bool ok = false;
  auto params = parameterDescriptors(signature, &ok);
  if (!ok) refuse("java.lang.IllegalArgumentException", "malformed signature " + signature + " of " + name_ + "." + name);
  // JNI treats constructors as instance methods with a void result, so they share GetMethodID.
  jmethodID id = kind == Kind::Static ? e->GetStaticMethodID(get(), name.c_str(), signature.c_str())
                                      : e->GetMethodID(get(), name.c_str(), signature.c_str());
  if (!id) {
    // A failed lookup leaves a NoSuchMethodError pending, and most JNI functions may not be called
    // until it is cleared.
    e->ExceptionClear();
    return nullptr;
  }
  auto m = std::make_shared<MethodEntry>();
  m->id = id;
  m->signature = signature;
  m->result = signature.substr(signature.find(')') + 1);
  for (auto& d : params) {
    MethodEntry::Param p{d, {}, false};
    if (isReferenceDescriptor(d)) {
      // A frame for each parameter keeps a long signature from piling up local class references.
      LocalFrame frame(e, 4);
      jclass cls = findClass(e, classNameOfDescriptor(d));
      if (auto thrown = takeException(e); thrown || !cls)
        refuse("java.lang.NoClassDefFoundError", classNameOfDescriptor(d) + " of " + name_ + "." + name + signature);
      p.cls = GlobalRef(cls);
      // True for String itself and for what it extends or implements, such as Object, CharSequence
      // and Comparable.
      p.acceptsString = e->IsAssignableFrom(static_cast<jclass>(runtime().stringClass.get()), cls);
    }
    m->params.push_back(std::move(p));
  }
  return m;
}

// The real signature of a method named by its arguments: the derived one when it exists, else the
// one MethodFinder picks (a null, a string or a subclass passed where a wider type is declared).
std::string JniClass::resolve(JNIEnv* e, Kind kind, const JavaMethod& method, const JavaArgs& args) {
  const Runtime& r = runtime();
  LocalFrame frame(e, static_cast<jint>(8 + args.size()));
  const auto n = static_cast<jsize>(args.size());
  jclass objectClass = e->FindClass("java/lang/Object");
  jobjectArray kinds = e->NewObjectArray(n, static_cast<jclass>(r.stringClass.get()), nullptr);
  jobjectArray values = objectClass ? e->NewObjectArray(n, objectClass, nullptr) : nullptr;
  // An empty signature means "not found" to methodFor(), which then reports NoSuchMethodError.
  if (!kinds || !values) {
    takeException(e);
    return {};
  }
  for (jsize i = 0; i < n; ++i) {
    const JavaValue& a = args[static_cast<std::size_t>(i)];
    jobject value = nullptr;
    if (auto* s = std::get_if<std::string>(&a)) value = toJavaString(e, *s);
    else if (auto* o = std::get_if<JavaObject>(&a)) value = o->isNull() ? nullptr : referenceOf(*o);
    // The finder judges references by the objects themselves and primitives by descriptor. The
    // arguments ("key", 5, null) become the kinds "L", "I", "L" and the values "key", null, null,
    // so a null reference is told from a primitive by its kind.
    const bool reference = value || std::holds_alternative<JavaObject>(a);
    e->SetObjectArrayElement(kinds, i, toJavaString(e, reference ? "L" : descriptorOf(a)));
    e->SetObjectArrayElement(values, i, value);
  }
  // "*" accepts any reference result, as for call<JavaObject>(), whose derived result of Object is
  // only a placeholder.
  const std::string wanted = kind == Kind::Constructor ? "V" : method.anyObjectResult ? "*" : std::string(method.result());
  auto found = static_cast<jstring>(e->CallStaticObjectMethod(
      static_cast<jclass>(r.methodFinder.get()), r.findMethod, get(), toJavaString(e, method.name),
      kind == Kind::Static ? JNI_TRUE : JNI_FALSE, kinds, values, toJavaString(e, wanted)));
  if (takeException(e)) return {};
  return fromJavaString(e, found);
}

std::shared_ptr<const MethodEntry> JniClass::methodFor(JNIEnv* e, Kind kind, const JavaMethod& method,
                                                       const JavaArgs& args) {
  // The key keeps apart lookups that could end at different methods: the kind of call, exact or
  // derived, any object result or a given one, then name and signature.
  std::string key = std::string(1, "SIC"[static_cast<int>(kind)]) + (method.exact ? "!" : "?") +
                    (method.anyObjectResult ? "*" : "") + method.name + method.signature;
  // A null and a real object can have the same descriptor yet suit different overloads, so derived
  // lookups also record which arguments are null: a string followed by a null adds ".n".
  if (!method.exact)
    for (const auto& a : args) {
      auto* o = std::get_if<JavaObject>(&a);
      key += o && o->isNull() ? 'n' : '.';
    }
  {
    std::lock_guard guard(lock_);
    auto it = methods_.find(key);
    if (it != methods_.end()) return it->second;
  }
  // The derived signature is tried first because a direct hit avoids building arrays and calling
  // the finder in Java. Exact methods stop here.
  std::shared_ptr<const MethodEntry> m = lookUp(e, kind, method.name, method.signature);
  if (!m && !method.exact) {
    std::string signature = resolve(e, kind, method, args);
    if (!signature.empty()) m = lookUp(e, kind, method.name, signature);
  }
  // Misses are not cached, so calling a missing method again repeats the whole search.
  if (!m) refuse("java.lang.NoSuchMethodError", name_ + "." + method.name + method.signature);
  std::lock_guard guard(lock_);
  // If another thread stored the same key in the meantime, emplace() keeps its entry and both
  // callers share it.
  return methods_.emplace(key, m).first->second;
}

// The common path of static, instance and constructor calls. `m` shares ownership of the method
// entry, and the frame frees the argument strings and the result's local reference on return or
// throw.
JavaValue JniClass::invoke(Kind kind, jobject object, const JavaMethod& method, JavaArgs& args) {
  JNIEnv* e = envOrThrow();
  auto m = methodFor(e, kind, method, args);
  LocalFrame frame(e, static_cast<jint>(4 + args.size()));
  std::vector<jvalue> a = toArguments(e, name_, method.name, *m, args);
  const jvalue* p = a.data();
  jclass cls = get();
  const bool isStatic = kind == Kind::Static;
  JavaValue result;
  jobject local = nullptr;
  // 'N' is no JNI descriptor letter, so it can mark constructors, whose own result "V" would
  // otherwise select the void call.
  switch (kind == Kind::Constructor ? 'N' : m->result[0]) {
    case 'N': local = e->NewObjectA(cls, m->id, p); break;
    case 'V': isStatic ? e->CallStaticVoidMethodA(cls, m->id, p) : e->CallVoidMethodA(object, m->id, p); break;
    case 'Z': result = (isStatic ? e->CallStaticBooleanMethodA(cls, m->id, p) : e->CallBooleanMethodA(object, m->id, p)) != JNI_FALSE; break;
    // Byte, char and short results widen to int without loss: a byte of -1 stays -1, while a char
    // is unsigned and can reach 65535.
    case 'B': result = std::int32_t{isStatic ? e->CallStaticByteMethodA(cls, m->id, p) : e->CallByteMethodA(object, m->id, p)}; break;
    case 'C': result = std::int32_t{isStatic ? e->CallStaticCharMethodA(cls, m->id, p) : e->CallCharMethodA(object, m->id, p)}; break;
    case 'S': result = std::int32_t{isStatic ? e->CallStaticShortMethodA(cls, m->id, p) : e->CallShortMethodA(object, m->id, p)}; break;
    case 'I': result = std::int32_t{isStatic ? e->CallStaticIntMethodA(cls, m->id, p) : e->CallIntMethodA(object, m->id, p)}; break;
    case 'J': result = std::int64_t{isStatic ? e->CallStaticLongMethodA(cls, m->id, p) : e->CallLongMethodA(object, m->id, p)}; break;
    case 'F': result = isStatic ? e->CallStaticFloatMethodA(cls, m->id, p) : e->CallFloatMethodA(object, m->id, p); break;
    case 'D': result = isStatic ? e->CallStaticDoubleMethodA(cls, m->id, p) : e->CallDoubleMethodA(object, m->id, p); break;
    default: local = isStatic ? e->CallStaticObjectMethodA(cls, m->id, p) : e->CallObjectMethodA(object, m->id, p); break;
  }
  // Checked before `result` or `local` is used, since neither means anything after an exception. A
  // constructor's signature ends in "V", so the class's own descriptor is passed to get an answer
  // of the object's type.
  if (auto thrown = takeException(e))
    return answerJavaException(name_ + "." + method.name + m->signature, thrown->text,
                               kind == Kind::Constructor ? descriptorOfClass(name_) : m->result);
  if (kind == Kind::Constructor) return wrapObject(e, local);
  if (isReferenceDescriptor(m->result)) return resultOf(e, m->result, local);
  return result;
}

JavaValue JniClass::callStatic(const JavaMethod& method, JavaArgs& args) { return invoke(Kind::Static, nullptr, method, args); }

JavaObject JniClass::construct(const JavaMethod& constructor, JavaArgs& args) {
  JavaValue v = invoke(Kind::Constructor, nullptr, constructor, args);
  if (auto* o = std::get_if<JavaObject>(&v)) return *o;
  // Reached when the answer to a throwing constructor is not an object; the caller still gets a
  // null of this class.
  return JavaObject::null(name_);
}

JavaValue JniClass::callOn(jobject object, const JavaMethod& method, JavaArgs& args) {
  return invoke(Kind::Instance, object, method, args);
}

// --- Objects ------------------------------------------------------------------------------------

JniObject::JniObject(GlobalRef ref, std::string shownAs) : ref_(std::move(ref)), shownAs_(std::move(shownAs)) {}

// The class is looked up on first use, so wrapping an object costs no call into Java. call_once
// makes racing threads wait for one lookup, and if that throws, the next caller tries again.
JniClass& JniObject::runtimeClass() const {
  std::call_once(classOnce_, [this] {
    class_ = JniClass::of(envOrThrow(), ref_.get());
    if (shownAs_.empty()) shownAs_ = class_->name();
  });
  return *class_;
}

const std::string& JniObject::className() const {
  // Must come before the read: it fills an empty shownAs_, and passing through call_once makes
  // that write visible to this thread.
  runtimeClass();
  return shownAs_;
}

// Methods are looked up on the run-time class, even when className() shows a proxy's interface.
JavaValue JniObject::call(const JavaMethod& method, JavaArgs& args) { return runtimeClass().callOn(ref_.get(), method, args); }

// The new global reference lets the handle outlive the caller's frame and move between threads.
JavaObject wrapObject(JNIEnv*, jobject local, const std::string& shownAs) {
  if (!local) return JavaObject();
  return JavaObject(std::make_shared<JniObject>(GlobalRef(local), shownAs));
}

// The result is borrowed and valid only while the handle lives. Callers test for null first,
// because a null handle fails the cast and would be refused like a foreign object.
jobject referenceOf(const JavaObject& object) {
  auto* impl = dynamic_cast<JniObject*>(object.impl().get());
  if (!impl) refuse("java.lang.IllegalArgumentException", "an object of another Java bridge backend (" + object.className() + ")");
  return impl->get();
}

// --- The backend --------------------------------------------------------------------------------

JavaVmSettings defaultJavaVmSettings() { return {OT_JAVA_CLASSPATH, {"-Xmx128m"}, nullptr}; }

// A VM that fails to start is logged here and answered with null rather than an exception.
std::unique_ptr<JavaBackend> createJniBackend(const JavaVmSettings& settings) {
  if (Status st = startJavaVm(settings); !st) {
    log::error("Java bridge: " + st.error());
    return nullptr;
  }
  return std::make_unique<JniBackend>();
}

void registerJniBackend(JavaVmSettings settings) {
  // The settings move into the factory because the VM starts only when the factory runs, after
  // this call has returned.
  registerJavaBackend("jni", [settings = std::move(settings)] { return createJniBackend(settings); });
}

}  // namespace engine::java::jni
