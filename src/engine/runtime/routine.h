#pragma once
// Resumable routines: C++20 coroutines that run on a behaviour and wait for the next frame, the
// end of the frame or some seconds of game time:
//
//   engine::Routine blink(Lamp* self) {
//     for (;;) { self->toggle(); co_await engine::waitSeconds(0.5f); }
//   }
//   engine::startRoutine(this, blink(this), "blink");
//
// A routine runs at once up to its first wait. It ends when it returns, when it is stopped (by
// handle, by name or all of its behaviour's), or when its behaviour's object is deactivated or
// destroyed. Main thread.
#include <coroutine>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {

enum class RoutineWait { None, NextFrame, EndOfFrame, Seconds };

class Routine {
 public:
  struct promise_type {
    RoutineWait wait = RoutineWait::None;
    double until = 0;   // game time for Seconds
    long frame = 0;     // frame in which the wait began
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Gives up ownership of the coroutine (the runner takes it).
  Handle release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

 private:
  Handle handle_;
};

// Awaitables.
struct WaitAwaiter {
  RoutineWait kind;
  float seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};
inline WaitAwaiter waitNextFrame() { return {RoutineWait::NextFrame}; }
inline WaitAwaiter waitEndOfFrame() { return {RoutineWait::EndOfFrame}; }
inline WaitAwaiter waitSeconds(float seconds) { return {RoutineWait::Seconds, seconds}; }

struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

class Routines {
 public:
  static Routines& get();

  RoutineHandle start(Behaviour* owner, Routine routine, const std::string& name = "");
  void stop(RoutineHandle handle);
  // Stops the routines that `owner` started under `name`.
  void stop(Behaviour* owner, const std::string& name);
  void stopAll(Behaviour* owner);
  bool isRunning(RoutineHandle handle) const;
  std::size_t count() const;

  // The frame loop resumes what waits for `kind` (NextFrame also resumes elapsed Seconds).
  void resume(RoutineWait kind);
  // Ends every routine (tests, shutdown).
  void clear();

 private:
  Routines();
  struct Running {
    std::uint64_t id;
    Ref<Behaviour> owner;
    std::string name;
    Routine::Handle handle;
  };
  void step(Running& r);
  void finish(std::size_t index);
  std::vector<Running> running_;
  std::uint64_t nextId_ = 1;
  // The routine being resumed; stopping it from inside is done once it suspends.
  std::uint64_t current_ = 0;
  bool stopCurrent_ = false;
};

inline RoutineHandle startRoutine(Behaviour* owner, Routine routine, const std::string& name = "") {
  return Routines::get().start(owner, std::move(routine), name);
}

}  // namespace engine
