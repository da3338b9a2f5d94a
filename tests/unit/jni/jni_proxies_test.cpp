// Java calling C++: proxies invoked on Java's threads, C++ threads attached and detached, messages
// from Java threads delivered to scene objects on the main thread.
#include <algorithm>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <thread>

#include "engine/platform/log.h"
#include "java_bridge_checks.h"
#include "jni_support.h"

using namespace engine::java;

namespace {

using JniProxies = jnitest::JniFixture;

// Checks the calls that start in Java and end in C++. A JavaFunctionProxy maps method names to
// lambdas, JavaProxy::create makes a Java object of it, and the Probe class calls that object and
// returns the result or the exception as text. Other tests drop their proxies and poll the
// collector through weak pointers, compare the VM's thread count before and after C++ threads ran,
// and run a frame to deliver a message sent from Java.
const char* const kProbe = "com.oltra.tests.Probe";

// The "onDone" handler writes through both references, so `caller` and `got` must outlive the
// listener and any Java proxy that may still call it.
std::shared_ptr<JavaFunctionProxy> makeListener(std::thread::id& caller, std::string& got) {
  auto listener = std::make_shared<JavaFunctionProxy>("com.oltra.tests.Listener");
  listener->on("onDone", [&](JavaArgs& a) {
    caller = std::this_thread::get_id();
    got = std::get<std::string>(a[0]) + std::to_string(std::get<std::int32_t>(a[1]));
    return JavaValue();
  });
  listener->on("name", [](JavaArgs&) { return JavaValue(std::string("cpp")); });
  listener->on("twice", [](JavaArgs& a) { return JavaValue(2 * std::get<std::int32_t>(a[0])); });
  return listener;
}

TEST_F(JniProxies, JavaCallsAProxyOnItsOwnThreadWithTypedArgumentsAndResults) {
  std::thread::id caller;
  std::string got;
  JavaObject proxy = JavaProxy::create(makeListener(caller, got));
  EXPECT_EQ(proxy.className(), "com.oltra.tests.Listener");
  EXPECT_EQ(JavaClass(kProbe).callStatic<std::string>("listenOnThread", proxy), "cpp/42");
  EXPECT_EQ(got, "later3");
  // A default id means no thread at all, so this proves that the callback ran before the next line
  // compares threads.
  EXPECT_NE(caller, std::thread::id());
  EXPECT_NE(caller, std::this_thread::get_id());
  // C++ may call its own proxy like any Java object.
  EXPECT_EQ(proxy.call<std::int32_t>("twice", 4), 8);
  // No handler has this name, and the call throws in C++ instead of giving a neutral value.
  EXPECT_THROW(proxy.call<void>("onOther"), JavaException);
}

TEST_F(JniProxies, AMethodTheProxyLacksFailsInJavaNotInCpp) {
  // No handler is registered at all, so the first method Java calls already fails.
  auto partial = std::make_shared<JavaFunctionProxy>("com.oltra.tests.Listener");
  engine::LogCapture log;
  EXPECT_EQ(JavaClass(kProbe).callStatic<std::string>("callMissing", JavaProxy::create(partial)), "java.lang.AbstractMethodError");
  EXPECT_TRUE(log.contains("com.oltra.tests.Listener.twice failed in C++"));
}

// A failure inside a callback goes back to the Java caller as an exception it can catch, never
// through the VM's frames; a Java exception inside the callback's own calls is answered there.
TEST_F(JniProxies, FailuresInsideACallbackReachJavaAndTheNextCallWorks) {
  // `twice` is the handler under test, `javaSees` the text callTwice must return and `logged` a
  // fragment the log must contain.
  struct Case {
    const char* name;
    std::function<JavaValue(JavaArgs&)> twice;
    std::string javaSees;
    std::string logged;
  };
  // In the third case failInt throws in Java; the bridge logs that and answers 0, so 0 + 5 gives
  // "result 5". The fourth differs: a method that cannot be found throws in C++, and the error
  // travels on to the Java caller.
  const std::vector<Case> cases = {
      {"a C++ exception", [](JavaArgs&) -> JavaValue { throw std::runtime_error("no twice today"); },
       "java.lang.RuntimeException: no twice today", "Listener.twice failed in C++: no twice today"},
      {"a Java exception thrown from C++", [](JavaArgs&) -> JavaValue { throw JavaException("java.lang.IllegalStateException", "busy"); },
       "java.lang.IllegalStateException: busy", "Listener.twice failed in C++: java.lang.IllegalStateException: busy"},
      {"a call back into Java that throws, answered neutrally",
       [](JavaArgs& a) { return JavaValue(JavaClass(kProbe).callStatic<std::int32_t>("failInt") + std::get<std::int32_t>(a[0])); },
       "result 5", "Java exception in com.oltra.tests.Probe.failInt()I: java.lang.IllegalStateException: no int"},
      {"a call back into Java that Java refuses",
       [](JavaArgs&) { return JavaValue(JavaClass(kProbe).callStatic<std::int32_t>("nosuch")); },
       "java.lang.NoSuchMethodError: com.oltra.tests.Probe.nosuch()I", "Listener.twice failed in C++"},
  };
  JavaClass probe(kProbe);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bool failing = true;
    auto listener = std::make_shared<JavaFunctionProxy>("com.oltra.tests.Listener");
    // `failing` is captured by reference, so the same proxy can fail first and then double its
    // argument: 5 gives "result 10".
    listener->on("twice", [&](JavaArgs& a) { return failing ? c.twice(a) : JavaValue(2 * std::get<std::int32_t>(a[0])); });
    JavaObject proxy = JavaProxy::create(listener);
    // A fresh capture for each case, so a line logged by an earlier case cannot satisfy this one.
    engine::LogCapture log;
    EXPECT_EQ(probe.callStatic<std::string>("callTwice", proxy, 5), c.javaSees);
    EXPECT_TRUE(log.contains(c.logged)) << (log.lines().empty() ? "nothing logged" : log.lines().back());
    // Nothing is left pending: the next calls, in both directions, work.
    failing = false;
    EXPECT_EQ(probe.callStatic<std::string>("callTwice", proxy, 5), "result 10");
    EXPECT_EQ(probe.callStatic<std::int32_t>("echo", 7), 7);
  }
}

// Many proxies made and dropped: the VM collects them and each releases its C++ object.
TEST_F(JniProxies, ProxiesJavaCollectsReleaseEveryCppObject) {
  std::vector<std::weak_ptr<JavaFunctionProxy>> watches;
  for (int i = 0; i < 20000; ++i) {
    auto listener = std::make_shared<JavaFunctionProxy>("com.oltra.tests.Listener");
    // The weak pointer must be taken before the move below empties `listener`; it watches the
    // object without keeping it alive.
    watches.push_back(listener);
    // The returned JavaObject is dropped at once, so nothing in C++ keeps the Java proxy
    // reachable.
    JavaProxy::create(std::move(listener));
  }
  JavaClass system("java.lang.System");
  auto alive = [&] { return std::count_if(watches.begin(), watches.end(), [](auto& w) { return !w.expired(); }); };
  // System.gc is only a request, so the test asks repeatedly, for about 2 s at most, and stops
  // early once all are gone.
  for (int i = 0; i < 200 && alive() > 0; ++i) {
    system.callStatic<void>("gc");
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(alive(), 0);
}

TEST_F(JniProxies, AProxyOfAClassThatIsNoInterfaceIsRefused) {
  // String exists but is a class; the name on the next line does not exist. Both are refused on
  // creation, before any call.
  EXPECT_THROW(JavaProxy::create(std::make_shared<JavaFunctionProxy>("java.lang.String")), JavaException);
  EXPECT_THROW(JavaProxy::create(std::make_shared<JavaFunctionProxy>("com.oltra.tests.NoSuchListener")), JavaException);
}

TEST_F(JniProxies, TheCppObjectIsReleasedWhenJavaCollectsItsProxy) {
  std::thread::id caller;
  std::string got;
  auto listener = makeListener(caller, got);
  // With the move below, the proxy holds the last strong reference, so expiry means that Java's
  // side let go.
  std::weak_ptr<JavaFunctionProxy> watch = listener;
  JavaProxy::create(std::move(listener));
  JavaClass system("java.lang.System");
  for (int i = 0; i < 100 && !watch.expired(); ++i) {
    system.callStatic<void>("gc");
    system.callStatic<void>("runFinalization");
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(watch.expired());
}

TEST_F(JniProxies, CppThreadsAreAttachedForTheirCallsAndDetachedWhenTheyEnd) {
  JavaClass probe(kProbe);
  const int before = probe.callStatic<std::int32_t>("liveThreads");
  std::vector<std::thread> threads;
  std::atomic<int> sum{0};
  // `t` is captured by value because the loop goes on changing it while the threads run.
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < 100; ++i) sum += JavaClass(kProbe).callStatic<std::int32_t>("echo", t);
    });
  // Detaching belongs to a thread's end, so the thread count can be compared only after every
  // join.
  for (auto& t : threads) t.join();
  // Each thread adds its number 100 times: 100 * 28 = 2800.
  EXPECT_EQ(sum, 100 * (0 + 1 + 2 + 3 + 4 + 5 + 6 + 7));
  EXPECT_EQ(probe.callStatic<std::int32_t>("liveThreads"), before);
}

TEST_F(JniProxies, MessagesFromJavaThreadsReachSceneObjectsOnTheMainThreadNextFrame) {
  JavaMessageProbe::createReceiver();
  JavaClass(kProbe).callStatic<void>("sendFromThread", "Receiver", "OnAnswer", "视频");
  // Sending only queues the message; the receiver must not run before the frame.
  EXPECT_TRUE(JavaMessageProbe::received.empty());
  frame();
  EXPECT_EQ(JavaMessageProbe::received, (std::vector<std::string>{"视频@main"}));
}

}  // namespace
