#pragma once
// Class and object handles of the jni backend, and the conversions between the bridge's values
// and Java's. Internal to the backend.
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/java/java_bridge.h"
#include "engine/java/jni/jni_vm.h"

namespace engine::java::jni {

// A method as looked up once and kept: its id, its real signature and its parameters' classes.
struct MethodEntry {
  struct Param {
    std::string descriptor;
    GlobalRef cls;             // references only
    bool acceptsString = false;
  };
  jmethodID id = nullptr;
  std::string signature;
  std::vector<Param> params;
  std::string result;  // descriptor of the result ("V" for constructors)
};

class JniClass : public JavaClassImpl {
 public:
  JniClass(std::string name, GlobalRef cls) : name_(std::move(name)), cls_(std::move(cls)) {}

  // The class of that name, looked up once per process; throws ClassNotFoundException.
  static std::shared_ptr<JniClass> named(JNIEnv* e, const std::string& name);
  // The runtime class of an object.
  static std::shared_ptr<JniClass> of(JNIEnv* e, jobject object);

  const std::string& name() const override { return name_; }
  jclass get() const { return static_cast<jclass>(cls_.get()); }
  JavaValue callStatic(const JavaMethod& method, JavaArgs& args) override;
  JavaObject construct(const JavaMethod& constructor, JavaArgs& args) override;
  // An instance method of this class on `object`.
  JavaValue callOn(jobject object, const JavaMethod& method, JavaArgs& args);

 private:
  enum class Kind { Static, Instance, Constructor };
  // Throws NoSuchMethodError or IllegalArgumentException.
  std::shared_ptr<const MethodEntry> methodFor(JNIEnv* e, Kind kind, const JavaMethod& method, const JavaArgs& args);
  std::shared_ptr<const MethodEntry> lookUp(JNIEnv* e, Kind kind, const std::string& name, const std::string& signature);
  std::string resolve(JNIEnv* e, Kind kind, const JavaMethod& method, const JavaArgs& args);
  JavaValue invoke(Kind kind, jobject object, const JavaMethod& method, JavaArgs& args);

  std::string name_;
  GlobalRef cls_;
  std::mutex lock_;
  std::unordered_map<std::string, std::shared_ptr<const MethodEntry>> methods_;
};

class JniObject : public JavaObjectImpl {
 public:
  // `shownAs`: the class name callers see (a proxy's interface); the runtime class's when empty.
  explicit JniObject(GlobalRef ref, std::string shownAs = "");
  const std::string& className() const override;
  JavaValue call(const JavaMethod& method, JavaArgs& args) override;
  jobject get() const { return ref_.get(); }

 private:
  JniClass& runtimeClass() const;
  GlobalRef ref_;
  mutable std::once_flag classOnce_;
  mutable std::shared_ptr<JniClass> class_;
  mutable std::string shownAs_;
};

// A handle of a Java object (a local reference, which stays the caller's); null for null.
JavaObject wrapObject(JNIEnv* e, jobject local, const std::string& shownAs = "");
// The Java reference behind a handle; throws IllegalArgumentException for another backend's.
jobject referenceOf(const JavaObject& object);
// Boxed Java values (proxy arguments and results) <-> bridge values. toBoxed gives a local reference.
JavaValue fromBoxed(JNIEnv* e, jobject boxed);
jobject toBoxed(JNIEnv* e, const JavaValue& value);

}  // namespace engine::java::jni
