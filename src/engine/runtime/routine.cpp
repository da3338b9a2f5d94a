/*
 * Runs coroutines in step with the frame. start() takes over the handle and runs it to its first
 * co_await, whose awaiter notes the wait in the promise; resume() reads the promises to find what
 * is due and passes each to step(). The handles in running_ are owned by that list, and finish()
 * and clear() destroy them. A routine that stops itself is just flagged, and step() ends it once
 * it has suspended.
 */
#include "engine/runtime/routine.h"

#include <algorithm>
#include <exception>

#include "engine/object/scene_object.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/runtime/time.h"

namespace engine {

// The error goes no further than the log: the coroutine moves on to its final suspension, so
// done() is true and step() removes it like one that returned.
void Routine::promise_type::unhandled_exception() {
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    log::error(std::string("a routine ended with an error: ") + e.what());
  } catch (...) {
    log::error("a routine ended with an unknown error");
  }
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = o.handle_;
    o.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

void WaitAwaiter::await_suspend(Routine::Handle h) const noexcept {
  auto& p = h.promise();
  p.wait = kind;
  p.frame = Time::frameCount();
  // The deadline is fixed when the wait begins, in game time.
  p.until = Time::time() + seconds;
}

Routines& Routines::get() {
  static Routines r;
  return r;
}

Routines::Routines() {
  // A routine ends when its behaviour's object goes inactive or is destroyed; merely disabling
  // the behaviour keeps it running.
  World::get().setDisableListener([this](Component& c) {
    // The listener hears of every kind of component, but only behaviours own routines.
    auto* b = dynamic_cast<Behaviour*>(&c);
    if (!b) return;
    SceneObject* o = c.sceneObject();
    if (!o || !o->activeInHierarchy() || !c.isAlive()) stopAll(b);
  });
}

RoutineHandle Routines::start(Behaviour* owner, Routine routine, const std::string& name) {
  Routine::Handle h = routine.release();
  if (!h) return {};
  if (!owner || !owner->sceneObject() || !owner->sceneObject()->activeInHierarchy()) {
    log::warning("a routine cannot start on an inactive or missing behaviour");
    // release() gave up ownership, so this path has to destroy the coroutine itself. Its body has
    // not run yet, because it starts suspended.
    h.destroy();
    return {};
  }
  std::uint64_t id = nextId_++;
  running_.push_back({id, Ref<Behaviour>(owner), name, h});
  // Run to the first wait now; the entry may move while it runs, so find it again by id.
  Running copy = running_.back();
  step(copy);
  // The id is returned even if the routine already ended in its first run; isRunning() is then
  // false.
  return {id};
}

void Routines::step(Running& r) {
  std::uint64_t id = r.id;
  // A routine may start another, which nests this call. When routine 3 starts routine 4, current_
  // goes 3, 4 and back to 3, and a stop requested for 3 is kept meanwhile.
  std::uint64_t outer = current_;
  bool outerStop = stopCurrent_;
  current_ = id;
  stopCurrent_ = false;
  r.handle.resume();
  bool stopNow = stopCurrent_;
  current_ = outer;
  stopCurrent_ = outerStop;
  // current_ must be restored before this, or finish() would take the routine for the running one
  // and merely set the flag again.
  if (r.handle.done() || stopNow) {
    auto it = std::find_if(running_.begin(), running_.end(), [id](const Running& x) { return x.id == id; });
    if (it != running_.end()) finish(static_cast<std::size_t>(it - running_.begin()));
  }
}

void Routines::finish(std::size_t index) {
  if (running_[index].id == current_) {
    stopCurrent_ = true;  // cannot destroy a coroutine while it runs
    return;
  }
  Routine::Handle h = running_[index].handle;
  // Erased before it is destroyed: destroying the coroutine runs the destructors of its locals,
  // which may call back in here and shift the indexes.
  running_.erase(running_.begin() + static_cast<long>(index));
  h.destroy();
}

void Routines::stop(RoutineHandle handle) {
  auto it = std::find_if(running_.begin(), running_.end(), [&](const Running& x) { return x.id == handle.id; });
  if (it != running_.end()) finish(static_cast<std::size_t>(it - running_.begin()));
}

void Routines::stop(Behaviour* owner, const std::string& name) {
  // Goes backwards so that an erase does not skip entries, and checks the size again because one
  // finish() may remove more than one.
  for (std::size_t i = running_.size(); i-- > 0;)
    if (i < running_.size() && running_[i].owner.get() == owner && running_[i].name == name) finish(i);
}

void Routines::stopAll(Behaviour* owner) {
  // Also sweeps out routines whose owner no longer exists.
  for (std::size_t i = running_.size(); i-- > 0;)
    if (i < running_.size() && (running_[i].owner.get() == owner || !running_[i].owner)) finish(i);
}

bool Routines::isRunning(RoutineHandle handle) const {
  return std::any_of(running_.begin(), running_.end(), [&](const Running& x) { return x.id == handle.id; });
}

std::size_t Routines::count() const { return running_.size(); }

void Routines::resume(RoutineWait kind) {
  // Only routines that were waiting when this pass began; a wait begun in this frame for the
  // next frame does not resume in the same frame.
  std::vector<std::uint64_t> due;
  long frame = Time::frameCount();
  double now = Time::time();
  for (auto& r : running_) {
    auto& p = r.handle.promise();
    bool ready = false;
    if (kind == RoutineWait::NextFrame) {
      // Seconds has no frame test, so a wait of 0 seconds begun earlier in this frame is already
      // due. The small tolerance absorbs rounding in the summed time.
      ready = (p.wait == RoutineWait::NextFrame && p.frame < frame) || (p.wait == RoutineWait::Seconds && now >= p.until - 1e-9);
    } else if (kind == RoutineWait::EndOfFrame) {
      ready = p.wait == RoutineWait::EndOfFrame;
    }
    if (ready) due.push_back(r.id);
  }
  for (std::uint64_t id : due) {
    auto it = std::find_if(running_.begin(), running_.end(), [id](const Running& x) { return x.id == id; });
    // A routine resumed earlier in this pass may have ended this one.
    if (it == running_.end()) continue;
    if (!it->owner || !it->owner->sceneObject()->activeInHierarchy()) {
      finish(static_cast<std::size_t>(it - running_.begin()));
      continue;
    }
    it->handle.promise().wait = RoutineWait::None;
    // Works on a copy, since a routine started during the step can make running_ reallocate.
    Running copy = *it;
    step(copy);
  }
}

void Routines::clear() {
  for (auto& r : running_) r.handle.destroy();
  running_.clear();
}

}  // namespace engine
