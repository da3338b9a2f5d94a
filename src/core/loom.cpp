#include "core/loom.h"

#include <memory>

#include "engine/object/registry.h"
#include "engine/object/scene_object.h"
#include "engine/object/world.h"
#include "engine/platform/platform.h"
#include "engine/runtime/time.h"

namespace {
double gameTime() { return engine::Time::time(); }
}  // namespace

LoomQueue& Loom::Queue() {
  // Never destroyed: background threads may still finish while the process exits.
  static LoomQueue* const queue = new LoomQueue(gameTime);
  return *queue;
}

void Loom::ResetQueueForTests() {
  LoomQueue& queue = Queue();
  std::destroy_at(&queue);
  std::construct_at(&queue, gameTime);
}

void Loom::Initialize() {
  if (initialized) return;
  initialized = true;
  engine::SceneObject* object = engine::World::get().createObject("Loom");
  object->setHidden(true);
  object->addComponent<Loom>();
  object->setPersistent();
}

void Loom::RunAsync(std::function<void()> action) {
  if (engine::platform::isMainThread()) Initialize();
  Queue().RunAsync(std::move(action));
}

Loom* Loom::Current() {
  Initialize();
  return _current;
}

void Loom::awake() {
  _current = this;
  initialized = true;
}

void Loom::onDisable() {
  if (_current != this) return;
  _current = nullptr;
  // The next Current() makes a new one instead of answering with nothing for the rest of the run.
  initialized = false;
}

void Loom::update() { Queue().Update(engine::Time::time()); }
