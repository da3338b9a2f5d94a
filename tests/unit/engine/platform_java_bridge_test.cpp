/*
 * Checks the C++ side of the Java bridge against the simulated backend, with no Java runtime. The
 * fixture resets the engine, registers a factory for the Probe class and installs the backend, and
 * the tests then call Probe by name, method and signature. Calls that do not fit a declared method
 * throw a JavaException, while an exception raised inside a called method is logged and answered
 * with a neutral value. Proxies and scene messages cover the other direction, from Java's threads
 * back into C++.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/object/registry.h"
#include "engine/object/world.h"
#include "engine/java/java_bridge.h"
#include "engine/java/simulated/simulated_backend.h"
#include "engine/platform/log.h"
#include "engine/runtime/frame_loop.h"
#include "engine/testing/engine_reset.h"
#include "java_bridge_checks.h"

using namespace engine::java;

namespace {

// A stand-in with one static method per Java type, a counter that lives as long as its backend,
// a method that fails like Java, and one that answers a listener from another thread.
struct Counter : SimulatedObject {
  // Each constructed Java object has its own Counter, so this total is not shared between objects.
  std::int64_t value = 0;
};

std::shared_ptr<SimulatedClass> makeProbeClass() {
  auto cls = std::make_shared<SimulatedClass>("test.bridge.Probe");
  // Made anew on each run of the factory and shared with the lambda of calls, so the count lasts
  // as long as this class and starts at zero in the next one.
  auto calls = std::make_shared<int>(0);
  // The overloads share a name and differ only in signature, so a call whose types are mapped
  // wrongly finds no method or the wrong one.
  cls->staticMethod("echo", "(Z)Z", [](JavaArgs& a) { return a[0]; })
      .staticMethod("echo", "(I)I", [](JavaArgs& a) { return a[0]; })
      .staticMethod("echo", "(J)J", [](JavaArgs& a) { return a[0]; })
      .staticMethod("echo", "(F)F", [](JavaArgs& a) { return a[0]; })
      .staticMethod("echo", "(D)D", [](JavaArgs& a) { return a[0]; })
      .staticMethod("echo", "(Ljava/lang/String;)Ljava/lang/String;", [](JavaArgs& a) { return a[0]; })
      .staticMethod("describe", "(Ljava/lang/String;IF)Ljava/lang/String;",
                    [](JavaArgs& a) {
                      // std::to_string prints a float with six decimals, so 1.5 becomes 1.500000
                      // in the expected text.
                      return JavaValue(std::get<std::string>(a[0]) + ":" + std::to_string(std::get<std::int32_t>(a[1])) +
                                       ":" + std::to_string(std::get<float>(a[2])));
                    })
      .staticMethod("calls", "()I", [calls](JavaArgs&) { return JavaValue(++*calls); })
      .staticMethod("fail", "()V", [](JavaArgs&) -> JavaValue {
        throw JavaException("java.lang.IllegalStateException", "not now");
      })
      .staticMethod("listenLater", "(Ltest/bridge/Listener;)V", [](JavaArgs& a) {
        JavaObject listener = std::get<JavaObject>(a[0]);
        // Joined before returning, so the listener has run on the other thread by the time
        // listenLater is done.
        std::thread([listener] { listener.call<void>("onDone", "later", 3); }).join();
        return JavaValue();
      });
  cls->constructor("(J)V", [](JavaArgs& a) {
    auto c = std::make_shared<Counter>();
    c->value = std::get<std::int64_t>(a[0]);
    return c;
  });
  // The object made by the constructor comes back here as self, so the sum carries over from one
  // call to the next.
  cls->method<Counter>("add", "(J)J", [](Counter& self, JavaArgs& a) {
    self.value += std::get<std::int64_t>(a[0]);
    return JavaValue(self.value);
  });
  return cls;
}
class JavaBridge : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::resetEngineForTests();
    // Registered between the reset and the install, so the class is known when the backend starts.
    // What is registered is the factory, not a built class.
    registerSimulatedClass("test.bridge.Probe", makeProbeClass);
    ASSERT_TRUE(installJavaBridge("simulated"));
  }
  void TearDown() override { engine::resetEngineForTests(); }
};

TEST_F(JavaBridge, StaticCallsCarryEveryJavaType) {
  JavaClass probe("test.bridge.Probe");
  EXPECT_EQ(probe.callStatic<bool>("echo", true), true);
  EXPECT_EQ(probe.callStatic<std::int32_t>("echo", 42), 42);
  // The value 2 to the power of 40 does not fit in 32 bits, so a long cut down to an int on the
  // way would show.
  EXPECT_EQ(probe.callStatic<std::int64_t>("echo", std::int64_t{1} << 40), std::int64_t{1} << 40);
  EXPECT_EQ(probe.callStatic<float>("echo", 2.5f), 2.5f);
  EXPECT_EQ(probe.callStatic<double>("echo", 0.125), 0.125);
  EXPECT_EQ(probe.callStatic<std::string>("echo", "text"), "text");
  EXPECT_EQ(probe.callStatic<std::string>("describe", "a", 7, 1.5f), "a:7:1.500000");
  // Here the signature is given by the caller instead of being derived from the C++ types, and it
  // must reach the same method.
  EXPECT_EQ(probe.callStaticSig<std::string>("describe", "(Ljava/lang/String;IF)Ljava/lang/String;", "b", 1, 0.0f),
            "b:1:0.000000");
}

TEST_F(JavaBridge, CallsThatJavaWouldRefuseThrowItsExceptions) {
  JavaClass probe("test.bridge.Probe");
  // The derived signature includes the result type and does not convert numbers, so 1.5 is a
  // double and finds no float parameter. With a signature given, the method is found and the
  // arguments are what fail to fit. A default JavaObject is null.
  expectRefused({
      {"unknown class", [] { JavaClass("test.bridge.Missing"); }, "java.lang.ClassNotFoundException"},
      {"double for a float parameter", [&] { probe.callStatic<std::string>("describe", "a", 7, 1.5); },
       "java.lang.NoSuchMethodError"},
      {"int result of a String method", [&] { probe.callStatic<std::int32_t>("echo", "x"); },
       "java.lang.NoSuchMethodError"},
      {"arguments that do not fit the signature",
       [&] { probe.callStaticSig<std::string>("describe", "(Ljava/lang/String;IF)Ljava/lang/String;", 1, 2, 3.0f); },
       "java.lang.IllegalArgumentException"},
      {"call on a null object", [] { JavaObject().call<void>("run"); }, "java.lang.NullPointerException"},
  });
}

TEST_F(JavaBridge, ConstructedObjectsKeepTheirOwnState) {
  JavaClass probe("test.bridge.Probe");
  // The 64-bit type has to be spelt out, because a plain 10 is an int and the only constructor
  // declared takes a long.
  JavaObject a = probe.construct(std::int64_t{10});
  JavaObject b = probe.constructSig("(J)V", std::int64_t{100});
  EXPECT_EQ(a.call<std::int64_t>("add", std::int64_t{5}), 15);
  EXPECT_EQ(b.call<std::int64_t>("add", std::int64_t{1}), 101);
  EXPECT_EQ(a.className(), "test.bridge.Probe");
}

// The calls a plugin's analytics side makes to build a parameter map.
TEST_F(JavaBridge, BuildsJavaMapsOfStringsAndDoubles) {
  JavaObject map = JavaClass("java.util.HashMap").construct(2);
  // HashMap.put is declared on Object, so its signature is given in full; one derived from the
  // arguments would name their own types.
  const std::string put = "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;";
  JavaObject key = JavaClass("java.lang.String").construct("level");
  map.callSig<JavaObject>("put", put, key, JavaClass("java.lang.String").construct("s1"));
  map.callSig<JavaObject>("put", put, JavaClass("java.lang.String").construct("score"),
                          JavaClass("java.lang.Double").construct("12.5"));
  EXPECT_EQ(map.call<std::int32_t>("size"), 2);
  // The key is a new string, not the object that was put in, so the map has to compare keys by
  // content.
  JavaObject score = map.call<JavaObject>("get", "score");
  EXPECT_EQ(score.className(), "java.lang.Double");
  EXPECT_EQ(score.call<double>("doubleValue"), 12.5);
  EXPECT_EQ(map.call<JavaObject>("get", "level").call<std::string>("toString"), "s1");
  engine::LogCapture log;
  // The constructor's Java exception does not reach C++: the result is a null object and the
  // exception is in the log.
  EXPECT_TRUE(JavaClass("java.lang.Double").construct("twelve").isNull());
  EXPECT_TRUE(log.contains("java.lang.NumberFormatException: For input string: \"twelve\""));
}

TEST_F(JavaBridge, AnExceptionInsideAStandInIsLoggedAndAnsweredNeutrally) {
  engine::LogCapture log;
  EXPECT_NO_THROW(JavaClass("test.bridge.Probe").callStatic<void>("fail"));
  EXPECT_TRUE(log.contains("Java exception in test.bridge.Probe.fail()V: java.lang.IllegalStateException: not now"));
  // The class still answers after the failure, and the count is 1 because this is the first call
  // on this backend.
  EXPECT_EQ(JavaClass("test.bridge.Probe").callStatic<std::int32_t>("calls"), 1);
}

TEST_F(JavaBridge, ProxiesReceiveJavasCallsOnJavasThread) {
  auto listener = std::make_shared<JavaFunctionProxy>("test.bridge.Listener");
  std::thread::id caller;
  std::string got;
  listener->on("onDone", [&](JavaArgs& a) {
    // The thread that writes these variables is joined inside listenLater, so the test can read
    // them afterwards without a lock.
    caller = std::this_thread::get_id();
    got = std::get<std::string>(a[0]) + std::to_string(std::get<std::int32_t>(a[1]));
    return JavaValue();
  });
  JavaClass("test.bridge.Probe").callStatic<void>("listenLater", JavaProxy::create(listener));
  EXPECT_EQ(got, "later3");
  EXPECT_NE(caller, std::this_thread::get_id());
  // A method the C++ side does not implement fails as an unimplemented interface method would.
  EXPECT_THROW(JavaProxy::create(listener).call<void>("onOther"), JavaException);
}

TEST_F(JavaBridge, EachInstalledBackendStartsItsStandInsAfresh) {
  EXPECT_EQ(JavaClass("test.bridge.Probe").callStatic<std::int32_t>("calls"), 1);
  EXPECT_EQ(JavaClass("test.bridge.Probe").callStatic<std::int32_t>("calls"), 2);
  // Installing again runs the factory again, so the count goes from 2 back to 1.
  ASSERT_TRUE(installJavaBridge("simulated"));
  EXPECT_EQ(JavaClass("test.bridge.Probe").callStatic<std::int32_t>("calls"), 1);
  engine::Status unknown = installJavaBridge("nosuch");
  ASSERT_FALSE(unknown);
  EXPECT_NE(unknown.error().find("unknown Java bridge backend \"nosuch\""), std::string::npos) << unknown.error();
  // The refused install leaves the current backend in place: the count goes on from 1 to 2 instead
  // of starting over.
  EXPECT_EQ(JavaClass("test.bridge.Probe").callStatic<std::int32_t>("calls"), 2);
}

TEST_F(JavaBridge, MessagesFromJavaReachSceneObjectsOnTheMainThreadNextFrame) {
  JavaMessageProbe::createReceiver();
  // The join makes sure both messages have been sent before the check that nothing is delivered
  // ahead of the frame.
  std::thread([] {
    sendMessageToScene("Receiver", "OnAnswer", "1");
    sendMessageToScene("Receiver", "OnAnswer", "2");
  }).join();
  EXPECT_TRUE(JavaMessageProbe::received.empty());
  // Opened before the two undeliverable messages are sent, so their log lines are caught whether
  // written at the send or in the frame.
  engine::LogCapture log;
  sendMessageToScene("Nobody", "OnAnswer", "3");
  sendMessageToScene("Receiver", "OnMissing", "4");
  engine::FrameLoop::get().runFrame(0.02f);
  // The good messages arrive in the order they were sent, and the undeliverable ones add nothing
  // to the list.
  EXPECT_EQ(JavaMessageProbe::received, (std::vector<std::string>{"1@main", "2@main"}));
  EXPECT_TRUE(log.contains("missing scene object \"Nobody\""));
  EXPECT_TRUE(log.contains("has no method OnMissing"));
}

}  // namespace
