#pragma once
// The fixture of the jni backend's tests: a fresh framework on the jni backend, the plugin
// stand-ins reset, and the VM's own reports checked after each test (-Xcheck:jni prints a warning
// for a call made with an exception pending, a local reference leaked past its capacity, ...).
#include <gtest/gtest.h>

#include <mutex>
#include <string>

#include "engine/java/java_bridge.h"
#include "engine/java/jni/jni_backend.h"
#include "engine/runtime/frame_loop.h"
#include "framework_reset.h"

namespace jnitest {

inline std::mutex vmOutputLock;
inline std::string vmOutput;

// What the VM printed since the last take (its start first), cut short: a leak repeats its line
// for every call.
inline std::string takeVmOutput() {
  std::lock_guard guard(vmOutputLock);
  return std::exchange(vmOutput, {}).substr(0, 600);
}

class JniFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    resetFrameworkForTests();
    engine::java::jni::registerJniBackend({OT_JAVA_TEST_CLASSPATH, {"-Xcheck:jni", "-Xmx64m"}, [](const std::string& text) {
                                             std::lock_guard guard(vmOutputLock);
                                             vmOutput += text;
                                           }});
    ASSERT_TRUE(engine::java::installJavaBridge("jni"));
    engine::java::JavaClass("com.oltra.standin.StandInSettings").callStatic<void>("reset");
    takeLog();
    takeVmOutput();
  }
  void TearDown() override {
    resetFrameworkForTests();
    EXPECT_EQ(takeVmOutput(), "") << "the VM reported a misuse of JNI";
  }
  static std::string takeLog() {
    return engine::java::JavaClass("com.oltra.standin.CallLog").callStatic<std::string>("take");
  }
  static void frame() { engine::FrameLoop::get().runFrame(0.02f); }
};

}  // namespace jnitest
