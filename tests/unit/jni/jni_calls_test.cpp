// Calls from C++ into a real VM: every Java type, objects, refusals, exceptions inside Java, and
// the local references the calls must not leave behind.
#include <functional>

#include "engine/platform/log.h"
#include "java_bridge_checks.h"
#include "jni_support.h"

using namespace engine::java;

namespace {

using JniCalls = jnitest::JniFixture;

const char* const kProbe = "com.oltra.tests.Probe";

TEST_F(JniCalls, StaticCallsCarryEveryJavaType) {
  JavaClass probe(kProbe);
  EXPECT_EQ(probe.callStatic<bool>("echo", true), true);
  EXPECT_EQ(probe.callStatic<std::int32_t>("echo", -42), -42);
  EXPECT_EQ(probe.callStatic<std::int64_t>("echo", std::int64_t{1} << 40), std::int64_t{1} << 40);
  EXPECT_EQ(probe.callStatic<float>("echo", 2.5f), 2.5f);
  EXPECT_EQ(probe.callStatic<double>("echo", 0.125), 0.125);
  EXPECT_EQ(probe.callStatic<std::string>("describe", "a", 7, 1.5f), "a:7:1.5");
  EXPECT_EQ(probe.callStaticSig<std::string>("describe", "(Ljava/lang/String;IF)Ljava/lang/String;", "b", 1, 0.0f), "b:1:0.0");
  // Text outside ASCII, outside the first plane, and with a NUL survives the trip both ways.
  for (const std::string& text : {std::string(), std::string("视频广告未填充!"), std::string("emoji \xF0\x9F\x8E\xAC end"), std::string("nul\0inside", 10)})
    EXPECT_EQ(probe.callStatic<std::string>("echo", text), text);
  EXPECT_EQ(probe.callStatic<std::string>("nothing"), "") << "a null String reads as the empty text";
}

TEST_F(JniCalls, ObjectsAreConstructedCalledAndPassedByTheirTypes) {
  JavaClass probe(kProbe);
  JavaObject a = probe.construct(std::int64_t{10});
  JavaObject b = probe.constructSig("(J)V", std::int64_t{100});
  EXPECT_EQ(a.call<std::int64_t>("add", std::int64_t{5}), 15);
  EXPECT_EQ(b.call<std::int64_t>("add", std::int64_t{1}), 101);
  EXPECT_EQ(a.className(), kProbe);
  // A method declared with a wider type than the arguments' is found by what they are.
  EXPECT_EQ(a.call<JavaObject>("label").call<std::string>("toString"), "probe 15");
  EXPECT_EQ(probe.callStatic<std::string>("kindOf", "text"), "java.lang.String");
  EXPECT_EQ(probe.callStatic<std::string>("kindOf", JavaObject()), "null");
  EXPECT_EQ(probe.callStatic<std::string>("kindOf", JavaClass("java.util.HashMap").construct(4)), "java.util.HashMap");
  EXPECT_EQ(probe.callStatic<JavaObject>("makeList").className(), "java.util.ArrayList");
}

TEST_F(JniCalls, CallsJavaWouldRefuseThrowItsExceptions) {
  JavaClass probe(kProbe);
  expectRefused({
      {"unknown class", [] { JavaClass("com.oltra.tests.Missing"); }, "java.lang.ClassNotFoundException"},
      {"unknown method", [&] { probe.callStatic<void>("nosuch"); }, "java.lang.NoSuchMethodError"},
      {"double for a float parameter", [&] { probe.callStatic<std::string>("describe", "a", 7, 1.5); },
       "java.lang.NoSuchMethodError"},
      {"int result of a String method", [&] { probe.callStatic<std::int32_t>("echo", "x"); }, "java.lang.NoSuchMethodError"},
      {"arguments that do not fit the signature",
       [&] { probe.callStaticSig<std::string>("describe", "(Ljava/lang/String;IF)Ljava/lang/String;", 1, 2, 3.0f); },
       "java.lang.IllegalArgumentException"},
      {"an object of another class",
       [&] { probe.callStaticSig<std::string>("echo", "(Ljava/lang/String;)Ljava/lang/String;", probe.construct(std::int64_t{1})); },
       "java.lang.IllegalArgumentException"},
      {"malformed signature", [&] { probe.callStaticSig<void>("echo", "(Q)V", 1); }, "java.lang.IllegalArgumentException"},
      {"call on a null object", [] { JavaObject().call<void>("run"); }, "java.lang.NullPointerException"},
  });
}

TEST_F(JniCalls, AnExceptionInsideJavaIsLoggedAndAnsweredNeutrally) {
  JavaClass probe(kProbe);
  engine::LogCapture log;
  EXPECT_EQ(probe.callStatic<bool>("failBoolean"), false);
  EXPECT_EQ(probe.callStatic<std::int32_t>("failInt"), 0);
  EXPECT_EQ(probe.callStatic<std::int64_t>("failLong"), 0);
  EXPECT_EQ(probe.callStatic<float>("failFloat"), 0.0f);
  EXPECT_EQ(probe.callStatic<double>("failDouble"), 0.0);
  EXPECT_EQ(probe.callStatic<std::string>("failString"), "");
  EXPECT_TRUE(probe.callStatic<JavaObject>("failObject").isNull());
  EXPECT_NO_THROW(probe.callStatic<void>("failVoid"));
  JavaObject refused = probe.construct("refused");
  EXPECT_TRUE(refused.isNull());
  EXPECT_EQ(refused.className(), kProbe);
  EXPECT_TRUE(log.contains("Java exception in com.oltra.tests.Probe.failInt()I: java.lang.IllegalStateException: no int"));
  EXPECT_TRUE(log.contains("Java exception in com.oltra.tests.Probe.failVoid()V: java.lang.UnsupportedOperationException: not now"));
  EXPECT_TRUE(log.contains("Probe.<init>(Ljava/lang/String;)V: java.lang.IllegalArgumentException: no probe from refused"));
  // The VM is left without a pending exception: the next call works.
  EXPECT_EQ(probe.callStatic<std::int32_t>("echo", 1), 1);
}

// A call that kept one local reference would pass -Xcheck:jni's capacity long before the end.
TEST_F(JniCalls, ManyCallsLeaveNoLocalReferencesBehind) {
  JavaClass probe(kProbe);
  JavaObject counter = probe.construct(std::int64_t{0});
  JavaObject map = JavaClass("java.util.HashMap").construct(4);
  const std::string put = "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;";
  engine::LogCapture log;
  for (int i = 0; i < 25000; ++i) {
    probe.callStatic<std::string>("echo", "text");
    counter.call<std::int64_t>("add", std::int64_t{1});
    map.callSig<JavaObject>("put", put, "key", JavaClass("java.lang.Double").construct(1.5));
    if (i % 100 == 0) probe.callStatic<bool>("failBoolean");
  }
  EXPECT_EQ(counter.call<std::int64_t>("add", std::int64_t{0}), 25000);
  EXPECT_EQ(jnitest::takeVmOutput(), "");
}

// Every handle holds a global reference; one kept after its handle is gone would keep its 16 KB
// alive, and the test VM's 64 MB heap would run out after about 4,000 of the 100,000.
TEST_F(JniCalls, ObjectsLetGoOfTheirGlobalReferencesWhenTheirHandlesGo) {
  JavaClass probe(kProbe);
  int made = 0;
  engine::LogCapture log;
  for (; made < 100000; ++made)
    if (probe.callStatic<JavaObject>("ballast", 16 * 1024).isNull()) break;
  EXPECT_EQ(made, 100000) << "the heap ran out: handles that went kept their objects alive";
  EXPECT_EQ(jnitest::takeVmOutput(), "");
}

}  // namespace

namespace {

// In a process of its own (a VM starts once per process): a class path without the bridge's
// classes fails the install, and the log says why.
TEST(JniStart, AClassPathWithoutTheBridgesClassesFailsTheInstallWithTheReason) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        jni::registerJniBackend({"/nonexistent/ot_java_bridge.jar", {}, nullptr});
        engine::Status st = installJavaBridge("jni");
        std::exit(!st && st.error() == "the Java bridge backend \"jni\" could not start" && !javaBridgeInstalled() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "Java bridge: Java VM: the Java bridge's classes \\(com.oltra.engine.java.\\*\\) are not on the class path");
}

}  // namespace
