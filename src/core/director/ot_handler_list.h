#pragma once
// A list of comparable callbacks that any thread may change: every add or remove builds a new
// list and swaps it in with compare-and-swap (retried until no other writer got in between), so
// readers always walk a complete list without locks. Callers run the handlers on the main thread.
#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

template <class Handler>
class OTHandlerList {
 public:
  using List = std::vector<Handler>;

  void Add(const Handler& h) {
    update([&](List& l) { l.push_back(h); });
  }
  // Takes out the most recently added equal handler; one that is not there changes nothing.
  void Remove(const Handler& h) {
    update([&](List& l) {
      auto it = std::find(l.rbegin(), l.rend(), h);
      if (it != l.rend()) l.erase(std::next(it).base());
    });
  }
  // The current list; handlers added or removed while it is walked do not change it.
  std::shared_ptr<const List> Snapshot() const { return m_list.load(); }
  bool Empty() const { return Snapshot()->empty(); }
  void Clear() { m_list.store(std::make_shared<const List>()); }

  // Calls every handler, in the order they were added.
  template <class... Args>
  void Invoke(Args&&... args) const {
    auto list = Snapshot();
    for (const Handler& h : *list) h(args...);
  }

 private:
  template <class F>
  void update(F&& change) {
    std::shared_ptr<const List> old = m_list.load();
    std::shared_ptr<const List> next;
    do {
      auto copy = std::make_shared<List>(*old);
      change(*copy);
      next = std::move(copy);
    } while (!m_list.compare_exchange_weak(old, next));
  }

  std::atomic<std::shared_ptr<const List>> m_list{std::make_shared<const List>()};
};
