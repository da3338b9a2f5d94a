#pragma once
// The event bus: listeners register a handler for a string tag on behalf of an owner (the
// target); a post calls every live handler of the tag at once, newest registration first.
// Removal is deferred to Update() at the end of the frame, so handlers may remove themselves or
// others during a dispatch. Tags are interned (core/event_tag.h): a post of a tag constant finds
// its listeners by index, a post by string looks the name up first. Main thread only; no locks.
#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "core/event_tag.h"

// The boxed values of a post. Handlers receive the very array the poster passed.
using OTEventArgs = std::vector<std::any>;

// (tag, args): the tag is the listener's own copy, valid during the call.
using OTEventHandler = std::function<void(const std::string& tag, OTEventArgs& args)>;

// The argument at `index` when the post has it and it holds a T, else nullptr: handlers read
// every argument this way and ignore a post of the wrong shape. Valid while the array lives.
template <class T>
const T* OTEventArg(const OTEventArgs& args, std::size_t index) {
  return index < args.size() ? std::any_cast<T>(&args[index]) : nullptr;
}

// A member function of `object` as a handler: OTBind(this, &BagPanelCtrl::onPickUpItem). It
// calls the object without owning it. The bus finds a listener by (target, tag), never by its
// handler, so register it with the same object as the target for RemoveEvent and RemoveAllEvent
// of that object to take it out.
template <class T, class Method>
  requires std::is_member_function_pointer_v<Method> &&
           std::is_invocable_v<Method, T*, const std::string&, OTEventArgs&>
OTEventHandler OTBind(T* object, Method method) {
  return [object, method](const std::string& tag, OTEventArgs& args) { (object->*method)(tag, args); };
}

namespace engine {
class Object;
}

// Who a listener belongs to. Scene objects and components are told apart by their instance id
// as well as their address: one created at the address of one destroyed earlier in the frame
// must neither revive the dead one's listeners nor inherit its handlers. Other targets (managers,
// controllers) live for as long as they listen and are known by their address alone.
struct OTEventTarget {
  const void* address = nullptr;
  std::uint64_t generation = 0;

  OTEventTarget() = default;
  OTEventTarget(const void* target) : address(target) {}
  OTEventTarget(const engine::Object* target);
  bool operator==(const OTEventTarget&) const = default;
};

// One registered listener; it sits in the lists of its tag and of its target until purged.
class OTEventEntry {
 public:
  OTEventTag tag;
  OTEventTarget target;
  OTEventHandler func;
  bool isDirty = false;

  void Init(OTEventTag Tag, OTEventTarget Target, OTEventHandler Handler);
  void Destory();
  void Execute(OTEventArgs& args) { func(tag.name(), args); }
};

class OTEventManager {
 public:
  OTEventManager() = default;
  OTEventManager(const OTEventManager&) = delete;
  OTEventManager& operator=(const OTEventManager&) = delete;

  // The bus of the run, created on first use (the director creates it at boot).
  static OTEventManager& SP();

  // Registers handler for (target, tag). An existing entry is never replaced: a marked one is
  // revived with its first handler, a live one is left as it is.
  void AddEvent(OTEventTag tag, OTEventHandler handler, OTEventTarget target);
  void AddEvent(std::string_view tag, OTEventHandler handler, OTEventTarget target) {
    AddEvent(OTEventTag(tag), std::move(handler), target);
  }
  // Marks the entry of (target, tag) for removal at the next Update().
  void RemoveEvent(OTEventTag tag, OTEventTarget target);
  void RemoveEvent(std::string_view tag, OTEventTarget target);
  // Marks every entry of the target for removal at the next Update().
  void RemoveAllEvent(OTEventTarget target);
  // Calls the handlers of the tag now, from the newest position down; entries added during the
  // dispatch are not called by it, entries marked before they are reached are skipped. Inline:
  // a post costs little more than the handlers' calls.
  void ExecuteEvent(OTEventTag tag, OTEventArgs& args) {
    const std::size_t t = tag.index();
    if (t >= m_tagMaps.size()) return;
    // By position, from the length at the start: handlers may append (not reached) or mark
    // (skipped); nothing shrinks before the purge, so positions stay put. The list is read
    // through the table at every step because a handler registering a new tag may move it.
    for (std::size_t i = m_tagMaps[t].size(); i-- > 0;) {
      OTEventEntry* entry = m_tagMaps[t][i];
      if (!entry->isDirty) entry->Execute(args);
    }
  }
  void ExecuteEvent(OTEventTag tag, OTEventArgs&& args) { ExecuteEvent(tag, args); }
  void ExecuteEvent(OTEventTag tag);
  // By name: a tag nobody ever registered has no listeners, and is not added to the tag table.
  void ExecuteEvent(std::string_view tag, OTEventArgs& args);
  void ExecuteEvent(std::string_view tag, OTEventArgs&& args) { ExecuteEvent(tag, args); }
  void ExecuteEvent(std::string_view tag);
  // Purges the marked entries (end of frame).
  void Update();

  // Queries for tools and tests.
  bool HasTarget(OTEventTarget target) const { return m_targetMaps.count(target) != 0; }
  std::size_t TargetCount() const { return m_targetMaps.size(); }
  std::size_t ListenerCount(std::string_view tag) const;

 private:
  // A target's list owns its entries; a tag's list points at them. Entries live until the purge.
  using TargetList = std::vector<std::unique_ptr<OTEventEntry>>;
  using TagList = std::vector<OTEventEntry*>;

  static OTEventEntry* findEntry(const TargetList& list, OTEventTag tag);
  void markForRemoval(OTEventEntry* entry);

  struct TargetHash {
    std::size_t operator()(const OTEventTarget& t) const {
      return std::hash<const void*>{}(t.address) ^ (std::hash<std::uint64_t>{}(t.generation) << 1);
    }
  };
  std::unordered_map<OTEventTarget, TargetList, TargetHash> m_targetMaps;
  // The tag lists by tag index; grown to the highest tag registered, never shrunk.
  std::vector<TagList> m_tagMaps;
  std::vector<OTEventEntry*> m_removeList;
  bool m_isRemoveDirty = false;
};
