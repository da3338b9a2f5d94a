#include "core/event_tag.h"

#include <deque>
#include <unordered_map>

namespace {

struct TagTable {
  std::deque<std::string> names;  // a deque keeps every name in place as the table grows
  std::unordered_map<std::string_view, std::uint32_t> indices;  // views of `names`
};

// Never destroyed: static objects may hold and read tags until the very end of the process.
TagTable& table() {
  static TagTable* const instance = [] {
    auto* t = new TagTable;
    t->names.emplace_back();
    t->indices.emplace(t->names.back(), 0);
    return t;
  }();
  return *instance;
}

}  // namespace

OTEventTag::OTEventTag() : OTEventTag(&table().names.front(), 0) {}

OTEventTag::OTEventTag(std::string_view name) {
  TagTable& t = table();
  auto found = t.indices.find(name);
  if (found == t.indices.end()) {
    t.names.emplace_back(name);
    found = t.indices.emplace(t.names.back(), static_cast<std::uint32_t>(t.names.size() - 1)).first;
  }
  index_ = found->second;
  name_ = &t.names[index_];
}

std::optional<OTEventTag> OTEventTag::Find(std::string_view name) {
  TagTable& t = table();
  auto found = t.indices.find(name);
  if (found == t.indices.end()) return std::nullopt;
  return OTEventTag(&t.names[found->second], found->second);
}
