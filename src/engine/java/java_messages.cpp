// Messages from Java to scene objects. Java may send them from any thread; they wait in a locked
// queue and are delivered on the main thread at the start of a frame, as a phone's engine does.
#include <deque>
#include <mutex>

#include "engine/object/world.h"
#include "engine/java/java_bridge.h"
#include "engine/platform/log.h"
#include "engine/runtime/frame_loop.h"

namespace engine::java {
namespace {

struct Message {
  std::string object;
  std::string method;
  std::string text;
};

struct MessageQueue {
  std::mutex lock;
  std::deque<Message> pending;
  int hookId = 0;
};

MessageQueue& queue() {
  static MessageQueue* q = new MessageQueue();
  return *q;
}

void deliver(const Message& m) {
  SceneObject* target = World::get().findByPath(m.object);
  if (!target) {
    log::warning("Java message " + m.method + "(\"" + m.text + "\") for a missing scene object \"" + m.object + "\"");
    return;
  }
  if (target->sendMessage(m.method, Value(m.text)) == 0)
    log::warning("Java message: scene object \"" + m.object + "\" has no method " + m.method);
}

}  // namespace

void sendMessageToScene(const std::string& objectName, const std::string& method, const std::string& message) {
  std::lock_guard guard(queue().lock);
  queue().pending.push_back({objectName, method, message});
}

int deliverJavaMessages() {
  // Taken out under the lock and delivered outside it: a receiver may answer with new
  // messages (those wait for the next frame) or call into Java, which may send from its thread.
  std::deque<Message> batch;
  {
    std::lock_guard guard(queue().lock);
    batch.swap(queue().pending);
  }
  for (const auto& m : batch) deliver(m);
  return static_cast<int>(batch.size());
}

void clearJavaMessages() {
  std::lock_guard guard(queue().lock);
  queue().pending.clear();
}

void installJavaMessageHook() {
  if (queue().hookId != 0) return;
  queue().hookId = FrameLoop::get().addHook(FramePhase::Input, "java messages", [] { deliverJavaMessages(); });
}

void uninstallJavaMessageHook() {
  if (queue().hookId != 0) FrameLoop::get().removeHook(queue().hookId);
  queue().hookId = 0;
}

}  // namespace engine::java
