#pragma once
// Singleton bases: a class T derives from one of them (with itself as the parameter) to get one
// shared instance behind a static accessor. Instances are never destroyed or replaced, except by
// ResetForTests, which tests call between tests.
#include <atomic>
#include <mutex>
#include <new>

// Created on first use of SP(); the creation runs in a one-time static initialisation, so it
// happens exactly once even when the first reads race. T's constructor may stay protected when
// T befriends OTSingleton<T>.
template <class T>
class OTSingleton {
 public:
  static T& SP() {
    // A function-local static is C++'s one-time initialisation: created on the first call,
    // thread-safe, never destroyed (the instance outlives every other static).
    static T* const _instance = new T();
    return *_instance;
  }

  // Tests only: the instance is destroyed and built again at the same address, as at the start of
  // a run, so references taken earlier stay valid. Never while the instance is in use.
  static void ResetForTests() {
    T& instance = SP();
    instance.~T();
    ::new (static_cast<void*>(&instance)) T();
  }

  OTSingleton(const OTSingleton&) = delete;
  OTSingleton& operator=(const OTSingleton&) = delete;

 protected:
  OTSingleton() = default;
  ~OTSingleton() = default;
};

// Created on first use of Instance() under a lock (double-checked). A constructor that throws
// leaves no instance: the next Instance() tries again.
template <class T>
class Singleton {
 public:
  static T& Instance() {
    T* existing = _instance.load(std::memory_order_acquire);
    if (existing) return *existing;
    std::lock_guard<std::mutex> lock(mutex);
    existing = _instance.load(std::memory_order_relaxed);
    if (!existing) {
      existing = new T();
      _instance.store(existing, std::memory_order_release);
    }
    return *existing;
  }

  // Tests only: the instance is destroyed and the next Instance() creates one, as at the start of
  // a run. References taken earlier dangle; never while the instance is in use.
  static void ResetForTests() {
    std::lock_guard<std::mutex> lock(mutex);
    delete _instance.exchange(nullptr, std::memory_order_acq_rel);
  }

  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

 protected:
  Singleton() = default;
  ~Singleton() = default;
  static inline std::mutex mutex;

 private:
  static inline std::atomic<T*> _instance{nullptr};
};
