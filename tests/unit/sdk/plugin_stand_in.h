#pragma once
// A recording stand-in of the native plugin's Java side on the simulated backend: the plugin
// class "com.oltra.otpluginsdk.OTPluginSDK" and its three wrapper classes, declared with the
// wire's exact JNI signatures, so a call with other types fails as it would on a phone. Every
// call is written down as "Class.method(arg, ...)" with " [other thread]" when it came off the
// main thread. The ads wrapper answers AdsIsReady/IsPermission from sets the test fills, and the
// test calls back through the listener object that "InitAds" was given, as Java would.
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engine/java/java_bridge.h"

class PluginStandIn {
 public:
  // Registers the four classes for the next installJavaBridge("simulated"); the stand-in starts
  // empty. The calls of every test go to this one recorder.
  static PluginStandIn& install();

  std::vector<std::string> calls();
  void clearCalls();
  // The calls whose text starts with `prefix`.
  std::vector<std::string> callsOf(const std::string& prefix);

  // What the Java side answers.
  std::set<std::string> ready;
  std::set<std::string> permitted;
  std::string channelName = "default";
  // The Java init methods named here return null.
  std::set<std::string> nullInits;
  // A Java method named here throws java.lang.RuntimeException.
  std::string throwingMethod;
  // Runs inside the Java method of that name (after it is recorded), e.g. to report at once.
  std::map<std::string, std::function<void()>> during;

  // The listener proxy that "InitAds" received (null before).
  engine::java::JavaObject listener;
  // Calls a listener method as Java would, on the calling thread.
  template <class... A>
  void report(const std::string& method, A&&... args) {
    listener.call<void>(method, std::forward<A>(args)...);
  }

  // The arguments of the latest call of a method (empty before one).
  engine::java::JavaArgs lastArgs(const std::string& method);

  void record(const std::string& call);
  // Called by every stand-in method: records, runs `during`, throws when asked to.
  void enter(const std::string& cls, const std::string& method, const engine::java::JavaArgs& args);

 private:
  std::mutex lock_;
  std::vector<std::string> calls_;
  std::map<std::string, engine::java::JavaArgs> lastArgs_;
};
