/*
 * Keeps each listener in two lists: its target's list owns the entry, its tag's list points at it
 * for dispatch. Removal only marks the entry and queues it; Update() later unlinks it from both
 * lists and frees it, so pointers used by a running dispatch stay valid. Update() belongs outside
 * any dispatch, because it shrinks and reorders the lists that a dispatch walks by position.
 */
#include "core/event_manager.h"

#include <algorithm>

#include "engine/object/object.h"

namespace {

// Removes the element equal to `entry` by moving the last element into its place; the order of
// the list changes, which is why dispatch order after purges is not registration order.
template <class List, class Match>
void swapRemove(List& list, Match matches) {
  auto it = std::find_if(list.begin(), list.end(), matches);
  if (it == list.end()) return;
  if (it != list.end() - 1) *it = std::move(list.back());
  list.pop_back();
}

}  // namespace

// The instance id is copied here, so the key can still be compared and hashed after the object is
// destroyed.
OTEventTarget::OTEventTarget(const engine::Object* target)
    : address(target), generation(target ? target->instanceId() : 0) {}

void OTEventEntry::Init(OTEventTag Tag, OTEventTarget Target, OTEventHandler Handler) {
  tag = Tag;
  target = Target;
  func = std::move(Handler);
}

void OTEventEntry::Destory() {
  func = nullptr;
  isDirty = false;
}

OTEventManager& OTEventManager::SP() {
  static OTEventManager* const instance = new OTEventManager();
  return *instance;
}

OTEventEntry* OTEventManager::findEntry(const TargetList& list, OTEventTag tag) {
  // AddEvent keeps at most one entry per tag in a target's list, so the first match is the only
  // one.
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    if ((*it)->tag == tag) return it->get();
  }
  return nullptr;
}

void OTEventManager::markForRemoval(OTEventEntry* entry) {
  entry->isDirty = true;
  m_removeList.push_back(entry);
}

void OTEventManager::AddEvent(OTEventTag tag, OTEventHandler handler, OTEventTarget target) {
  TargetList& list = m_targetMaps[target];
  if (OTEventEntry* existing = findEntry(list, tag)) {
    if (existing->isDirty) {
      existing->isDirty = false;
      // A revived entry must leave the remove list, or the next Update() would free a live
      // listener. It keeps its old place in the tag's list, and so its place in the dispatch
      // order.
      auto it = std::find(m_removeList.begin(), m_removeList.end(), existing);
      if (it != m_removeList.end()) m_removeList.erase(it);
    }
    return;  // the first handler stays
  }
  auto entry = std::make_unique<OTEventEntry>();
  entry->Init(tag, target, std::move(handler));
  // The index comes from the shared tag table and may lie past the end: index 7 with 3 lists grows
  // the table to 8, the gaps being empty lists.
  if (tag.index() >= m_tagMaps.size()) m_tagMaps.resize(tag.index() + 1);
  // The raw pointer has to be taken before the next line moves the ownership away.
  m_tagMaps[tag.index()].push_back(entry.get());
  list.push_back(std::move(entry));
}

void OTEventManager::RemoveEvent(std::string_view tag, OTEventTarget target) {
  if (auto interned = OTEventTag::Find(tag)) RemoveEvent(*interned, target);
}

void OTEventManager::RemoveEvent(OTEventTag tag, OTEventTarget target) {
  auto list = m_targetMaps.find(target);
  if (list == m_targetMaps.end()) return;
  OTEventEntry* entry = findEntry(list->second, tag);
  // An entry must not be queued twice: the first pass over it in Update() frees it, and the second
  // would read freed memory.
  if (!entry || entry->isDirty) return;
  markForRemoval(entry);
  m_isRemoveDirty = true;
}

void OTEventManager::RemoveAllEvent(OTEventTarget target) {
  auto list = m_targetMaps.find(target);
  if (list == m_targetMaps.end() || list->second.empty()) return;
  for (auto it = list->second.rbegin(); it != list->second.rend(); ++it) {
    if (!(*it)->isDirty) markForRemoval(it->get());
  }
  m_isRemoveDirty = true;
}

void OTEventManager::ExecuteEvent(OTEventTag tag) {
  // Handlers may write into the array, so each post gets its own (empty, so no allocation).
  OTEventArgs none;
  ExecuteEvent(tag, none);
}

void OTEventManager::ExecuteEvent(std::string_view tag, OTEventArgs& args) {
  if (auto interned = OTEventTag::Find(tag)) ExecuteEvent(*interned, args);
}

void OTEventManager::ExecuteEvent(std::string_view tag) {
  OTEventArgs none;
  ExecuteEvent(tag, none);
}

void OTEventManager::Update() {
  if (!m_isRemoveDirty) return;
  for (auto it = m_removeList.rbegin(); it != m_removeList.rend(); ++it) {
    OTEventEntry* entry = *it;
    auto targetList = m_targetMaps.find(entry->target);
    if (targetList == m_targetMaps.end()) continue;
    std::size_t before = targetList->second.size();
    swapRemove(m_tagMaps[entry->tag.index()], [entry](OTEventEntry* e) { return e == entry; });
    // The target's list owns the entry, so it goes last.
    swapRemove(targetList->second, [entry](const std::unique_ptr<OTEventEntry>& e) { return e.get() == entry; });
    // The size was taken before the purge, so 1 means the list is now empty and the target's key
    // can go too.
    if (before == 1) m_targetMaps.erase(targetList);
  }
  m_removeList.clear();
  m_isRemoveDirty = false;
}

std::size_t OTEventManager::ListenerCount(std::string_view tag) const {
  auto interned = OTEventTag::Find(tag);
  if (!interned || interned->index() >= m_tagMaps.size()) return 0;
  const TagList& list = m_tagMaps[interned->index()];
  return static_cast<std::size_t>(std::count_if(list.begin(), list.end(), [](const OTEventEntry* e) { return !e->isDirty; }));
}
