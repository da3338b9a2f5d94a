#pragma once
// Coalesced deferred work: code requests the handler of a small integer tag, and the handler runs
// once in the next scheduler pass however many times it was requested (the game writes its save
// this way, at most once per frame). Tags run in ascending order. Main thread only.
#include <vector>

#include "core/delegate.h"
#include "core/singleton.h"

class OTSchedule;

class OTExecuteMgr : public OTSingleton<OTExecuteMgr> {
 public:
  using SExecuteHandler = OTDelegate<void()>;

  // Makes room for tags 0 .. total-1 (dropping earlier handlers and requests) and registers the
  // pass as a per-frame entry of `schedule` (the run's scheduler unless told otherwise).
  void Init(int total);
  void Init(int total, OTSchedule& schedule);
  // Stores the handler of the tag, replacing any earlier one.
  void RegisterHandler(int tag, SExecuteHandler handler);
  // Empties the tag's position; a pending request stays pending and is dropped by the pass.
  void RemoveHandler(int tag);
  // Requests the tag's handler for the next pass (once, however often asked).
  void ExecuteHandler(int tag);
  // Runs the tag's handler now and clears its request.
  void ExecuteImmediateHandler(int tag);
  // Withdraws a pending request.
  void CancelHandler(int tag);

  bool IsRequested(int tag) const { return valid(tag) && m_tagList[static_cast<std::size_t>(tag)]; }
  const SExecuteHandler& Handler(int tag) const;

 protected:
  OTExecuteMgr() = default;
  friend class OTSingleton<OTExecuteMgr>;

 private:
  void update(float dlt);
  // Tags outside the table are a caller's mistake; they are ignored instead of corrupting memory.
  bool valid(int tag) const { return tag >= 0 && tag < m_total; }

  std::vector<SExecuteHandler> m_exeList;
  std::vector<bool> m_tagList;
  int m_isDirty = 0;
  int m_index = 0;
  int m_total = 0;
};

// The game's deferred tags.
struct BNExecuteTag {
  static constexpr int SaveUserData = 0;
  static constexpr int TagMaxNum = 1;
};
