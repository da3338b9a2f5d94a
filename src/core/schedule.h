#pragma once
// The frame scheduler: per-frame callbacks, timers and render callbacks, each registered under an
// owner (the target) and identified by (target, callback). The director runs one pass per frame
// at its end; lower priority values run first. Removal is deferred to the end of the pass.
// Main thread only; no locks.
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/delegate.h"

// Called with the frame time in seconds (timers always pass 0).
using OTLoopHandler = OTDelegate<void(float)>;

enum class OTScheduleType { SCHEDULE = 0, TIMER = 1, RENDER = 2 };

class OTSchedule;

// One scheduled callback. Owned by the OTSchedule that created it.
class OTBasicSchedule {
 public:
  OTBasicSchedule(OTScheduleType type, OTLoopHandler handler, const void* target, int priority, bool pasued);
  virtual ~OTBasicSchedule() = default;
  OTBasicSchedule(const OTBasicSchedule&) = delete;
  OTBasicSchedule& operator=(const OTBasicSchedule&) = delete;

  // Last id handed out; the first entry gets 1.
  static inline int Schedule_ID = 0;

  int ID() const { return m_id; }
  bool pasued() const { return m_pasued; }
  void pasued(bool value) { m_pasued = value; }
  int priority() const { return m_priority; }
  void priority(int value) { m_priority = value; }
  const OTLoopHandler& loopHandler() const { return m_loopHandler; }
  OTScheduleType type() const { return m_scheduleType; }
  const void* target() const { return m_target; }
  bool isDirty = false;

  virtual void Update(float dlt) { m_loopHandler(dlt); }
  void Destroy();

 protected:
  OTScheduleType m_scheduleType;
  const void* m_target;
  OTLoopHandler m_loopHandler;
  int m_priority;
  bool m_pasued;
  int m_id;
};

class OTScheduleEntry : public OTBasicSchedule {
 public:
  OTScheduleEntry(OTLoopHandler handler, const void* target, int priority, bool pasued)
      : OTBasicSchedule(OTScheduleType::SCHEDULE, handler, target, priority, pasued) {}
};

class OTScheduleRender : public OTBasicSchedule {
 public:
  static constexpr int RENDER_PRIORITY = 5000;
  OTScheduleRender(OTLoopHandler handler, const void* target, bool pasued)
      : OTBasicSchedule(OTScheduleType::RENDER, handler, target, RENDER_PRIORITY, pasued) {}
};

// Fires at most once per frame: first after `delay` seconds (when > 0), then every `interval`
// seconds of accumulated frame time; `repeat` > 0 firings, then it removes itself from `owner`.
class OTScheduleTimer : public OTBasicSchedule {
 public:
  OTScheduleTimer(OTSchedule& owner, OTLoopHandler handler, const void* target, bool pasued, float interval, float delay,
                  int repeat, int priority);
  void ResetTimer(bool pasued, float interval, float delay, int repeat, int priority);
  void Update(float dlt) override;

  int executed() const { return m_timerExecuted; }

 private:
  OTSchedule& m_owner;
  float m_interval = 0;
  float m_delay = 0;
  int m_repeat = 0;
  bool m_useDelay = false;
  bool m_forever = false;
  float m_elapsed = 0;
  int m_timerExecuted = 0;
};

// Implemented by objects that keep schedule entries and can drop them all.
class IOTSchedule {
 public:
  virtual ~IOTSchedule() = default;
  virtual std::vector<OTBasicSchedule*> GetScheduleList() = 0;
  virtual void RemoveAllSchedule() = 0;
};

class OTSchedule {
 public:
  static constexpr int DEFAULT_PRIORITY = 500;
  static constexpr int TIMER_PRIORITY = 1000;

  OTSchedule() = default;
  OTSchedule(const OTSchedule&) = delete;
  OTSchedule& operator=(const OTSchedule&) = delete;

  // The scheduler of the run, created on first use (the director creates it at boot).
  static OTSchedule& SP();

  // Registering an existing (target, callback) again never adds an entry: a per-frame or render
  // entry only takes the new pause flag; a timer is reset with the new arguments.
  void AddScheduleEntry(OTLoopHandler handler, const void* target, bool pasued);
  void AddScheduleEntry(OTLoopHandler handler, const void* target, int priority, bool pasued);
  void AddScheduleTimer(OTLoopHandler handler, const void* target, float interval, float delay, int repeat, int priority,
                        bool pasued);
  void AddScheduleTimer(OTLoopHandler handler, const void* target, float interval, int priority, bool pasued);
  void AddScheduleTimer(OTLoopHandler handler, const void* target, float interval, bool pasued);
  void AddScheduleRender(OTLoopHandler handler, const void* target, bool pasued);

  void PauseShcedule(OTLoopHandler handler, const void* target);
  void ResumeShcedule(OTLoopHandler handler, const void* target);
  // Marks for removal at the end of the current or next pass.
  void RemoveSchedule(OTLoopHandler handler, const void* target);
  void RemoveAllSchedule(const void* target);

  // One pass with the frame time in seconds.
  void Update(float dlt);

  // The live entry of (target, callback), or nullptr. Valid until the purge that removes it.
  OTBasicSchedule* Find(OTLoopHandler handler, const void* target) const;
  // Entries of a target, oldest first (marked ones included until purged).
  std::vector<OTBasicSchedule*> Entries(const void* target) const;
  std::size_t Count() const { return m_lists.size(); }

 private:
  void addSchedule(OTLoopHandler handler, const void* target, float interval, float delay, int repeat, int priority,
                   bool pasued, OTScheduleType type);
  void markForRemoval(OTBasicSchedule* entry);
  void purge();

  std::unordered_map<const void*, std::vector<OTBasicSchedule*>> m_Alls;
  // Owns the entries; sorted by descending priority before a pass that follows a change.
  std::vector<std::unique_ptr<OTBasicSchedule>> m_lists;
  std::vector<OTBasicSchedule*> m_removeLists;
  bool m_isSort = false;
  int m_isRemoveDirty = 0;
  int m_runLen = 0;
  OTBasicSchedule* m_runSchedule = nullptr;
};
