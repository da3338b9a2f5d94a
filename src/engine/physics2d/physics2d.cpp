/*
 * Keeps one process-wide list of enabled colliders and answers point, ray and overlap queries by
 * scanning it. The trigger pass compares the pairs overlapping now with those stored by the
 * previous pass, stores the new set, then tells both objects of each changed pair. Adding a
 * collider also hooks that pass into the frame, while removing one ends its stored pairs at once.
 * Handlers run in the middle of these operations and may change colliders, so the lists being
 * walked are local copies.
 */
#include "engine/physics2d/physics2d.h"

#include <algorithm>
#include <map>

#include "engine/object/scene_object.h"
#include "engine/runtime/frame_loop.h"

namespace engine {

namespace {

struct Pair {
  Ref<Collider2D> a, b;
};
using PairKey = std::pair<std::uint64_t, std::uint64_t>;

// `colliders` holds plain pointers, so a collider must be removed before it dies; `pairs` holds
// Refs because its entries are handed to handlers that may destroy either side.
struct State {
  std::vector<Collider2D*> colliders;
  std::map<PairKey, Pair> pairs;  // trigger pairs overlapping at the last pass
  int hookId = 0;
};

State& state() {
  static State s;
  return s;
}

// The kAllLayers test comes first, so it also accepts layers outside 0 to 31, which no mask bit
// can name. Mask 5 accepts layers 0 and 2.
bool onLayers(const Collider2D& c, int mask) {
  int layer = c.sceneObject()->layer();
  return mask == Physics2D::kAllLayers || (layer >= 0 && layer < 32 && (mask & (1 << layer)));
}

// Puts the smaller id first, so a pair has one key whichever side is met first: ids 7 and 3 give
// {3, 7} both ways.
PairKey keyOf(const Collider2D& a, const Collider2D& b) {
  auto x = a.instanceId(), y = b.instanceId();
  return x < y ? PairKey{x, y} : PairKey{y, x};
}

enum class TriggerEvent { Enter, Exit };

// Tells the behaviours of `self`'s object that implement TriggerHandler2D about `other`.
void notify(Collider2D* self, Collider2D* other, TriggerEvent ev) {
  if (!self || !other) return;
  SceneObject* o = self->sceneObject();
  if (!o || !o->activeInHierarchy()) return;
  // Collected before any call, since a handler may add or remove components of this object.
  std::vector<Ref<Component>> targets;
  for (auto& c : o->components())
    if (dynamic_cast<TriggerHandler2D*>(c.get())) targets.emplace_back(c.get());
  Ref<Collider2D> otherRef(other);
  for (auto& t : targets) {
    auto* b = dynamic_cast<Behaviour*>(t.get());
    // Checked again for each target because an earlier handler may have disabled it or destroyed
    // the other collider.
    if (!b || !b->isActiveAndEnabled() || !otherRef) continue;
    auto* h = dynamic_cast<TriggerHandler2D*>(b);
    if (ev == TriggerEvent::Enter) h->onTriggerEnter2D(*otherRef);
    else h->onTriggerExit2D(*otherRef);
  }
}

}  // namespace

const std::vector<Collider2D*>& Physics2D::colliders() { return state().colliders; }

void Physics2D::add(Collider2D* c) {
  // Triggers need the frame's pass; the first collider brings it, so no start-up can forget it.
  install();
  auto& list = state().colliders;
  if (std::find(list.begin(), list.end(), c) == list.end()) list.push_back(c);
}

void Physics2D::remove(Collider2D* c) {
  State& s = state();
  std::erase(s.colliders, c);
  // The collider is still whole here (it is being disabled or destroyed), so its pairs end at
  // once; at the next pass it could no longer be named to the other side.
  std::vector<Pair> ended;
  for (auto it = s.pairs.begin(); it != s.pairs.end();) {
    if (it->second.a == c || it->second.b == c) {
      ended.push_back(it->second);
      it = s.pairs.erase(it);
    } else {
      ++it;
    }
  }
  // Runs after the erase loop, as a handler may disable another collider and re-enter remove(),
  // which changes `pairs`.
  for (Pair& p : ended) {
    notify(p.a.get(), p.b.get(), TriggerEvent::Exit);
    notify(p.b.get(), p.a.get(), TriggerEvent::Exit);
  }
}

// Sends no exits; pairs that still overlap are reported as entered again at the next pass.
void Physics2D::reset() { state().pairs.clear(); }

std::vector<Collider2D*> Physics2D::overlapPointAll(Vec2 point, int layerMask) {
  std::vector<Collider2D*> out;
  for (Collider2D* c : state().colliders)
    if (onLayers(*c, layerMask) && c->overlapPoint(point)) out.push_back(c);
  return out;
}

Collider2D* Physics2D::overlapPoint(Vec2 point, int layerMask) {
  for (Collider2D* c : state().colliders)
    if (onLayers(*c, layerMask) && c->overlapPoint(point)) return c;
  return nullptr;
}

std::vector<RaycastHit2D> Physics2D::getRayIntersectionAll(const Ray& ray, float maxDistance, int layerMask, int maxHits) {
  std::vector<RaycastHit2D> hits;
  Vec2 p = ray.origin.xy();
  for (Collider2D* c : state().colliders) {
    if (!onLayers(*c, layerMask)) continue;
    float distance = c->worldZ() - ray.origin.z;
    // From origin z -10, a collider at z 0 is at distance 10, and one at z -12 gives -2 and is
    // skipped as behind the origin.
    if (distance < 0 || distance > maxDistance) continue;
    if (!c->worldShape().contains(p)) continue;
    hits.push_back({c, p, distance});
  }
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
  // Cut only after sorting, so the nearest hits are the ones kept.
  if (maxHits > 0 && static_cast<int>(hits.size()) > maxHits) hits.resize(static_cast<std::size_t>(maxHits));
  return hits;
}

std::vector<Collider2D*> Physics2D::overlapCollider(const Collider2D& collider, int layerMask) {
  std::vector<Collider2D*> out;
  Rect box = collider.bounds();
  for (Collider2D* c : state().colliders) {
    if (c == &collider || !onLayers(*c, layerMask)) continue;
    Rect b = c->bounds();
    // A cheap bounds test before the exact one; the strict comparisons let touching boxes through.
    if (b.x > box.xMax() || box.x > b.xMax() || b.y > box.yMax() || box.y > b.yMax()) continue;
    if (collider.overlaps(*c)) out.push_back(c);
  }
  return out;
}

void Physics2D::updateTriggers() {
  State& s = state();
  // Sweep along x over the bounds so that only neighbours are tested exactly.
  struct Entry {
    Collider2D* c;
    Collider2D::WorldShape shape;
    Rect box;
  };
  std::vector<Entry> entries;
  entries.reserve(s.colliders.size());
  for (Collider2D* c : s.colliders) {
    Collider2D::WorldShape shape = c->worldShape();
    Rect box = shape.bounds();
    entries.push_back({c, std::move(shape), box});
  }
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.box.x < b.box.x; });
  std::map<PairKey, Pair> now;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // Entries are sorted by left edge, so the first one starting past this box's right edge ends
    // the search. With x spans 0-2, 1-3 and 5-6, the first is tested against the second and stops
    // at the third.
    for (std::size_t j = i + 1; j < entries.size() && entries[j].box.x <= entries[i].box.xMax(); ++j) {
      Collider2D* a = entries[i].c;
      Collider2D* b = entries[j].c;
      if (!a->isTrigger() && !b->isTrigger()) continue;
      if (a->sceneObject() == b->sceneObject()) continue;
      const Rect &ra = entries[i].box, &rb = entries[j].box;
      if (ra.y > rb.yMax() || rb.y > ra.yMax()) continue;
      if (!entries[i].shape.overlaps(entries[j].shape)) continue;
      PairKey k = keyOf(*a, *b);
      now[k] = a->instanceId() < b->instanceId() ? Pair{a, b} : Pair{b, a};
    }
  }
  // Work out every change first: the handlers may enable, disable or destroy colliders.
  std::vector<Pair> exits, enters;
  for (auto& [k, p] : s.pairs)
    if (!now.count(k)) exits.push_back(p);
  for (auto& [k, p] : now)
    if (!s.pairs.count(k)) enters.push_back(p);
  // Stored before any handler runs, so a remove() made by a handler works on the current pairs.
  s.pairs = std::move(now);
  for (Pair& p : exits) {
    notify(p.a.get(), p.b.get(), TriggerEvent::Exit);
    notify(p.b.get(), p.a.get(), TriggerEvent::Exit);
  }
  for (Pair& p : enters) {
    notify(p.a.get(), p.b.get(), TriggerEvent::Enter);
    notify(p.b.get(), p.a.get(), TriggerEvent::Enter);
  }
}

void Physics2D::install() {
  // A nonzero id means the hook is in place, which makes repeated calls from add() harmless.
  if (state().hookId) return;
  state().hookId = FrameLoop::get().addHook(FramePhase::Triggers, "physics2d.triggers", [] { updateTriggers(); });
}

void Physics2D::uninstall() {
  if (state().hookId) FrameLoop::get().removeHook(state().hookId);
  state().hookId = 0;
  reset();
}

}  // namespace engine
