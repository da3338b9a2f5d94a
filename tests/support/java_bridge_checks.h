#pragma once
// What the Java bridge's tests share on every backend: the check that calls Java would refuse
// throw its exception, and a scene object that records the messages Java sends it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/java/java_bridge.h"
#include "engine/object/component.h"
#include "engine/object/registry.h"
#include "engine/object/world.h"

struct RefusedJavaCall {
  const char* what;
  std::function<void()> call;
  const char* javaClass;  // of the exception the call must throw
};

inline void expectRefused(const std::vector<RefusedJavaCall>& cases) {
  for (const auto& c : cases) {
    try {
      c.call();
      ADD_FAILURE() << c.what << ": no exception";
    } catch (const engine::java::JavaException& e) {
      EXPECT_EQ(e.javaClass(), c.javaClass) << c.what << ": " << e.what();
    }
  }
}

// Receives "OnAnswer" messages and notes whether each came on the main thread.
class JavaMessageProbe : public engine::Behaviour {
 public:
  static void reflect(engine::ClassBuilder<JavaMessageProbe>& b) { b.method("OnAnswer", &JavaMessageProbe::onAnswer); }
  void onAnswer(std::string text) { received.push_back(text + (std::this_thread::get_id() == mainThread ? "@main" : "@other")); }

  // A scene object "Receiver" with the probe, and the calling thread as the main thread.
  static void createReceiver() {
    engine::registerClass<JavaMessageProbe>("JavaMessageProbe", "Behaviour");
    received.clear();
    mainThread = std::this_thread::get_id();
    engine::World::get().createObject("Receiver")->addComponent("JavaMessageProbe");
  }
  static inline std::vector<std::string> received;
  static inline std::thread::id mainThread;
};
