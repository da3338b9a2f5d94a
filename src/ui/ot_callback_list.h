#pragma once
// An ordered list of comparable callbacks (see core/delegate.h). Adding the same callback twice
// makes it run twice; removing takes out the most recently added equal one. Invoking walks a
// copy, so callbacks may add or remove callbacks (their own included) while it runs.
#include <algorithm>
#include <utility>
#include <vector>

template <class Delegate>
class OTCallbackList {
 public:
  void add(Delegate d) { m_items.push_back(std::move(d)); }
  void remove(const Delegate& d) {
    auto it = std::find(m_items.rbegin(), m_items.rend(), d);
    if (it != m_items.rend()) m_items.erase(std::next(it).base());
  }
  void clear() { m_items.clear(); }
  bool empty() const { return m_items.empty(); }
  std::size_t size() const { return m_items.size(); }

  template <class... Args>
  void invoke(Args&&... args) const {
    if (m_items.empty()) return;
    auto snapshot = m_items;
    for (auto& d : snapshot) d(args...);
  }

 private:
  std::vector<Delegate> m_items;
};
