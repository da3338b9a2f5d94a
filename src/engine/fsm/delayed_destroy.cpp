/*
 * Keeps one static list of objects with the game time at which each is due: destroyAfter() appends
 * to it, runDelayedDestroys() removes and destroys what is due, and a delay of zero or less
 * bypasses it.
 */
#include "engine/fsm/delayed_destroy.h"

#include <vector>

#include "engine/object/world.h"
#include "engine/runtime/time.h"

namespace engine {

namespace {
struct Due {
  Ref<Object> object;
  double at;
};
std::vector<Due>& pending() {
  static std::vector<Due> list;
  return list;
}
}  // namespace

void destroyAfter(Object* object, float seconds) {
  if (!object) return;
  if (seconds <= 0) {
    World::get().destroy(object);
    return;
  }
  pending().push_back({Ref<Object>(object), Time::time() + seconds});
}

void runDelayedDestroys() {
  auto& list = pending();
  const double now = Time::time() + 1e-9;
  // Taken out first: destroying may schedule more.
  std::vector<Ref<Object>> due;
  std::erase_if(list, [&](const Due& d) {
    if (!d.object) return true;
    if (d.at > now) return false;
    due.push_back(d.object);
    return true;
  });
  // Destroying one object may take a later one with it, so each Ref is tested again.
  for (auto& o : due)
    if (o) World::get().destroy(o.get());
}

void clearDelayedDestroys() { pending().clear(); }

}  // namespace engine
