/*
 * Keeps two parallel arrays indexed by tag, one of handlers and one of pending flags. A request
 * sets a flag, and update(), scheduled by Init(), clears it and runs the handler. Before Init()
 * the total is 0, so valid() rejects every tag and requests do nothing.
 */
#include "core/execute_mgr.h"

#include "core/schedule.h"

void OTExecuteMgr::Init(int total) { Init(total, OTSchedule::SP()); }

void OTExecuteMgr::Init(int total, OTSchedule& schedule) {
  m_total = total > 0 ? total : 0;
  m_exeList.assign(static_cast<std::size_t>(m_total), SExecuteHandler());
  m_tagList.assign(static_cast<std::size_t>(m_total), false);
  m_isDirty = 0;
  schedule.AddScheduleEntry(OTDelegate<void(float)>::Bind<&OTExecuteMgr::update>(this), this, OTSchedule::DEFAULT_PRIORITY,
                            false);
}

const OTExecuteMgr::SExecuteHandler& OTExecuteMgr::Handler(int tag) const {
  static const SExecuteHandler none;
  return valid(tag) ? m_exeList[static_cast<std::size_t>(tag)] : none;
}

void OTExecuteMgr::RegisterHandler(int tag, SExecuteHandler handler) {
  if (valid(tag)) m_exeList[static_cast<std::size_t>(tag)] = handler;
}

void OTExecuteMgr::RemoveHandler(int tag) {
  if (valid(tag)) m_exeList[static_cast<std::size_t>(tag)] = SExecuteHandler();
}

void OTExecuteMgr::ExecuteHandler(int tag) {
  if (!valid(tag)) return;
  auto i = static_cast<std::size_t>(tag);
  // A request for a tag without a handler is dropped, so registration has to come first.
  if (m_tagList[i] || !m_exeList[i]) return;
  m_tagList[i] = true;
  ++m_isDirty;
}

void OTExecuteMgr::ExecuteImmediateHandler(int tag) {
  if (!valid(tag)) return;
  auto i = static_cast<std::size_t>(tag);
  if (m_exeList[i]) m_exeList[i]();
  // The pending count is left as it is; the pass resets it.
  m_tagList[i] = false;
}

void OTExecuteMgr::CancelHandler(int tag) {
  if (!valid(tag)) return;
  auto i = static_cast<std::size_t>(tag);
  if (!m_tagList[i]) return;
  m_tagList[i] = false;
  --m_isDirty;
}

void OTExecuteMgr::update(float) {
  if (m_isDirty <= 0) return;
  // Reset before the loop, so that a request made by a handler during the pass raises the count
  // again; a later reset would erase it.
  m_isDirty = 0;
  // Ascending: a handler that requests a higher tag gets it in this pass, a lower or equal tag
  // waits for the next one.
  for (m_index = 0; m_index < m_total; ++m_index) {
    auto i = static_cast<std::size_t>(m_index);
    if (!m_tagList[i]) continue;
    // Cleared before the call, so a handler can request its own tag again.
    m_tagList[i] = false;
    if (m_exeList[i]) m_exeList[i]();
  }
}
