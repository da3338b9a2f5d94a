// A static call through the bridge's jni backend (argument checks, cached method, local frame,
// exception check) against the same call made with plain JNI and ids looked up once.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/java/java_bridge.h"
#include "engine/java/jni/jni_backend.h"

namespace {

using namespace engine::java;
const char* const kProbe = "com.oltra.tests.Probe";

// The static initialiser runs once per process however many benchmarks call this, so they share
// one bridge. The backend is registered first because the install looks it up by name, and a
// failed install aborts the program, as no benchmark here can run without it.
void ensureBridge() {
  static bool started = [] {
    jni::registerJniBackend({OT_JAVA_TEST_CLASSPATH, {"-Xmx64m"}, nullptr});
    if (!installJavaBridge("jni")) std::abort();
    return true;
  }();
  (void)started;
}

void BM_BridgeIntCall(benchmark::State& state) {
  ensureBridge();
  JavaClass probe(kProbe);
  for (auto _ : state) benchmark::DoNotOptimize(probe.callStatic<std::int32_t>("echo", 7));
}
BENCHMARK(BM_BridgeIntCall);

// As the dialog and plugin code call: a class handle per call.
void BM_BridgeIntCallNewHandle(benchmark::State& state) {
  ensureBridge();
  for (auto _ : state) benchmark::DoNotOptimize(JavaClass(kProbe).callStatic<std::int32_t>("echo", 7));
}
BENCHMARK(BM_BridgeIntCallNewHandle);

void BM_BridgeStringCall(benchmark::State& state) {
  ensureBridge();
  JavaClass probe(kProbe);
  for (auto _ : state) benchmark::DoNotOptimize(probe.callStatic<std::string>("echo", "rewardedvideo"));
}
BENCHMARK(BM_BridgeStringCall);

// env belongs to the thread that obtained it, so a Raw must be used on that thread. cls is a
// global reference that the caller has to delete.
struct Raw {
  JNIEnv* env;
  jclass cls;
  jmethodID echoInt, echoString;
};

Raw raw() {
  ensureBridge();
  JNIEnv* e = jni::env();
  jclass local = jni::findClass(e, kProbe);
  // The global reference keeps the class, and with it the method ids, valid after the local one is
  // deleted.
  Raw r{e, static_cast<jclass>(e->NewGlobalRef(local)), nullptr, nullptr};
  e->DeleteLocalRef(local);
  // Both methods are called echo; the signature picks the overload, here int to int and below
  // String to String.
  r.echoInt = e->GetStaticMethodID(r.cls, "echo", "(I)I");
  r.echoString = e->GetStaticMethodID(r.cls, "echo", "(Ljava/lang/String;)Ljava/lang/String;");
  return r;
}

void BM_PlainJniIntCallFloor(benchmark::State& state) {
  Raw r = raw();
  for (auto _ : state) {
    benchmark::DoNotOptimize(r.env->CallStaticIntMethod(r.cls, r.echoInt, 7));
    if (r.env->ExceptionCheck()) r.env->ExceptionClear();
  }
  r.env->DeleteGlobalRef(r.cls);
}
BENCHMARK(BM_PlainJniIntCallFloor);

void BM_PlainJniStringCallFloor(benchmark::State& state) {
  Raw r = raw();
  for (auto _ : state) {
    jstring in = r.env->NewStringUTF("rewardedvideo");
    auto out = static_cast<jstring>(r.env->CallStaticObjectMethod(r.cls, r.echoString, in));
    if (r.env->ExceptionCheck()) r.env->ExceptionClear();
    const char* chars = r.env->GetStringUTFChars(out, nullptr);
    std::string text(chars);
    r.env->ReleaseStringUTFChars(out, chars);
    // This loop does not return to Java between iterations, so local references would pile up, two
    // per iteration, if they were not deleted here.
    r.env->DeleteLocalRef(out);
    r.env->DeleteLocalRef(in);
    benchmark::DoNotOptimize(text);
  }
  r.env->DeleteGlobalRef(r.cls);
}
BENCHMARK(BM_PlainJniStringCallFloor);

}  // namespace
