/*
 * Runs registered callbacks in passes and keeps two views of them: m_lists owns the entries and
 * sets the run order, m_Alls groups the same pointers by target for lookup. The Add overloads all
 * lead to addSchedule, which revives or resets an existing (target, callback) pair before it
 * creates anything. Update sorts if something changed, then calls the entries that are neither
 * paused nor marked. Removal only marks, so a callback may add or remove entries in mid-pass;
 * purge deletes the marked ones once the loop is over.
 */
#include "core/schedule.h"

#include <algorithm>

OTBasicSchedule::OTBasicSchedule(OTScheduleType type, OTLoopHandler handler, const void* target, int priority,
                                 bool pasued)
    : m_scheduleType(type),
      m_target(target),
      m_loopHandler(handler),
      m_priority(priority),
      m_pasued(pasued),
      m_id(++Schedule_ID) {}

void OTBasicSchedule::Destroy() {
  m_target = nullptr;
  m_loopHandler = OTLoopHandler();
}

OTScheduleTimer::OTScheduleTimer(OTSchedule& owner, OTLoopHandler handler, const void* target, bool pasued,
                                 float interval, float delay, int repeat, int priority)
    : OTBasicSchedule(OTScheduleType::TIMER, handler, target, priority, pasued), m_owner(owner) {
  ResetTimer(pasued, interval, delay, repeat, priority);
}

// Also used by addSchedule on an existing timer, so a re-registered one forgets its elapsed time
// and its firings so far. A delay of 0 or less skips the delay phase; a repeat of 0 or less runs
// until removed.
void OTScheduleTimer::ResetTimer(bool pasued, float interval, float delay, int repeat, int priority) {
  m_priority = priority;
  m_interval = interval;
  m_delay = delay;
  m_pasued = pasued;
  m_repeat = repeat;
  m_useDelay = delay > 0;
  m_forever = repeat <= 0;
  m_elapsed = 0;
  m_timerExecuted = 0;
}

// The firing that ends the delay counts towards `repeat`: with delay 2, interval 1 and repeat 3,
// it fires once for the delay and twice for the interval.
void OTScheduleTimer::Update(float dlt) {
  m_elapsed += dlt;
  if (m_useDelay) {
    if (m_elapsed >= m_delay) {
      // The frame that ends the delay starts the interval count from where it was before it.
      m_elapsed -= dlt;
      ++m_timerExecuted;
      // Cleared before the callback, which may re-register this timer and so choose the phase anew
      // through ResetTimer.
      m_useDelay = false;
      m_loopHandler(0);
    }
  } else if (m_elapsed >= m_interval) {
    // The overshoot is dropped, not carried over: with interval 1 and frames of 0.4 it fires at
    // 1.2, and the next count starts from 0.
    m_elapsed = 0;
    if (!m_forever) ++m_timerExecuted;
    m_loopHandler(0);
  }
  // Checked after the callback: one that re-registers its own timer has zeroed m_timerExecuted and
  // so keeps it alive. The call only marks, so this object outlives it.
  if (!m_forever && m_timerExecuted >= m_repeat) m_owner.RemoveSchedule(m_loopHandler, m_target);
}

// The instance is never deleted, so it stays usable during static destruction.
OTSchedule& OTSchedule::SP() {
  static OTSchedule* const instance = new OTSchedule();
  return *instance;
}

// Entries marked for removal are still found until the purge; addSchedule relies on that to revive
// them.
OTBasicSchedule* OTSchedule::Find(OTLoopHandler handler, const void* target) const {
  auto list = m_Alls.find(target);
  if (list == m_Alls.end()) return nullptr;
  for (auto it = list->second.rbegin(); it != list->second.rend(); ++it) {
    if ((*it)->loopHandler() == handler) return *it;
  }
  return nullptr;
}

std::vector<OTBasicSchedule*> OTSchedule::Entries(const void* target) const {
  auto list = m_Alls.find(target);
  return list == m_Alls.end() ? std::vector<OTBasicSchedule*>{} : list->second;
}

void OTSchedule::addSchedule(OTLoopHandler handler, const void* target, float interval, float delay, int repeat,
                             int priority, bool pasued, OTScheduleType type) {
  if (!handler) return;  // nothing to call
  if (OTBasicSchedule* existing = Find(handler, target)) {
    if (existing->isDirty) {
      // Removed and added again before the purge: the entry must leave the removal list, or the
      // purge would delete it. It is listed at most once, so erasing one match is enough.
      existing->isDirty = false;
      auto it = std::find(m_removeLists.begin(), m_removeLists.end(), existing);
      if (it != m_removeLists.end()) m_removeLists.erase(it);
      --m_isRemoveDirty;
    }
    if (type == OTScheduleType::TIMER) {
      // A timer registered over a per-frame or render entry is not supported; leave it alone.
      auto* timer = dynamic_cast<OTScheduleTimer*>(existing);
      if (!timer) return;
      // Only the flag is set here: sorting during a pass would move entries under the running
      // index.
      if (priority != timer->priority()) m_isSort = true;
      timer->ResetTimer(pasued, interval, delay, repeat, priority);
    } else {
      existing->pasued(pasued);
    }
    return;
  }
  std::unique_ptr<OTBasicSchedule> entry;
  switch (type) {
    case OTScheduleType::SCHEDULE:
      entry = std::make_unique<OTScheduleEntry>(handler, target, priority, pasued);
      break;
    case OTScheduleType::TIMER:
      entry = std::make_unique<OTScheduleTimer>(*this, handler, target, pasued, interval, delay, repeat, priority);
      break;
    case OTScheduleType::RENDER:
      entry = std::make_unique<OTScheduleRender>(handler, target, pasued);
      break;
  }
  // This pointer does not own the entry, so purge has to take it out of both containers.
  m_Alls[target].push_back(entry.get());
  m_lists.push_back(std::move(entry));
  m_isSort = true;
}

void OTSchedule::AddScheduleEntry(OTLoopHandler handler, const void* target, bool pasued) {
  AddScheduleEntry(handler, target, DEFAULT_PRIORITY, pasued);
}

void OTSchedule::AddScheduleEntry(OTLoopHandler handler, const void* target, int priority, bool pasued) {
  addSchedule(handler, target, 0, 0, -1, priority, pasued, OTScheduleType::SCHEDULE);
}

void OTSchedule::AddScheduleTimer(OTLoopHandler handler, const void* target, float interval, float delay, int repeat,
                                  int priority, bool pasued) {
  addSchedule(handler, target, interval, delay, repeat, priority, pasued, OTScheduleType::TIMER);
}

void OTSchedule::AddScheduleTimer(OTLoopHandler handler, const void* target, float interval, int priority,
                                  bool pasued) {
  AddScheduleTimer(handler, target, interval, 0, -1, priority, pasued);
}

void OTSchedule::AddScheduleTimer(OTLoopHandler handler, const void* target, float interval, bool pasued) {
  AddScheduleTimer(handler, target, interval, 0, -1, TIMER_PRIORITY, pasued);
}

void OTSchedule::AddScheduleRender(OTLoopHandler handler, const void* target, bool pasued) {
  addSchedule(handler, target, 0, 0, -1, OTScheduleRender::RENDER_PRIORITY, pasued, OTScheduleType::RENDER);
}

void OTSchedule::PauseShcedule(OTLoopHandler handler, const void* target) {
  OTBasicSchedule* entry = Find(handler, target);
  // A marked entry is left alone; re-registering it sets the pause flag anyway.
  if (entry && !entry->isDirty) entry->pasued(true);
}

void OTSchedule::ResumeShcedule(OTLoopHandler handler, const void* target) {
  OTBasicSchedule* entry = Find(handler, target);
  if (entry && !entry->isDirty) entry->pasued(false);
}

// Callers check isDirty first, which keeps an entry from being listed twice and m_isRemoveDirty
// equal to the list's length.
void OTSchedule::markForRemoval(OTBasicSchedule* entry) {
  m_removeLists.push_back(entry);
  entry->isDirty = true;
  ++m_isRemoveDirty;
}

void OTSchedule::RemoveSchedule(OTLoopHandler handler, const void* target) {
  OTBasicSchedule* entry = Find(handler, target);
  if (entry && !entry->isDirty) markForRemoval(entry);
}

void OTSchedule::RemoveAllSchedule(const void* target) {
  auto list = m_Alls.find(target);
  if (list == m_Alls.end()) return;
  for (auto it = list->second.rbegin(); it != list->second.rend(); ++it) {
    if (!(*it)->isDirty) markForRemoval(*it);
  }
}

void OTSchedule::Update(float dlt) {
  if (m_isSort) {
    m_isSort = false;
    // std::sort is not stable, so entries of equal priority have no promised order among
    // themselves.
    std::sort(m_lists.begin(), m_lists.end(),
              [](const auto& a, const auto& b) { return a->priority() > b->priority(); });
  }
  // From the back (lowest priority) by position: entries appended during the pass lie beyond
  // the start and wait for the next pass; nothing shrinks before the purge.
  for (m_runLen = static_cast<int>(m_lists.size()) - 1; m_runLen >= 0; --m_runLen) {
    // Looked up by index at each step, because a callback that adds an entry may reallocate
    // m_lists. The entry itself does not move.
    m_runSchedule = m_lists[static_cast<std::size_t>(m_runLen)].get();
    // A callback earlier in the pass can pause or remove an entry still to come, which then does
    // not run. A paused timer gathers no elapsed time.
    if (m_runSchedule->pasued() || m_runSchedule->isDirty) continue;
    // Only timers have their own rule; the others call straight through (no virtual call).
    if (m_runSchedule->type() == OTScheduleType::TIMER) m_runSchedule->Update(dlt);
    else m_runSchedule->loopHandler()(dlt);
  }
  m_runSchedule = nullptr;
  if (m_isRemoveDirty > 0) purge();
}

// The order per entry matters: its target is needed for the m_Alls lookup, Destroy then clears it,
// and erasing from m_lists comes last because that deletes the entry.
void OTSchedule::purge() {
  for (auto it = m_removeLists.rbegin(); it != m_removeLists.rend(); ++it) {
    OTBasicSchedule* entry = *it;
    auto list = m_Alls.find(entry->target());
    if (list != m_Alls.end()) {
      std::erase(list->second, entry);
      if (list->second.empty()) m_Alls.erase(list);
    }
    entry->Destroy();
    std::erase_if(m_lists, [entry](const auto& owned) { return owned.get() == entry; });
  }
  m_removeLists.clear();
  m_isRemoveDirty = 0;
  m_runSchedule = nullptr;
}
