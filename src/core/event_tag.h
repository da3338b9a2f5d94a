#pragma once
// Event tags, interned: every distinct tag string has one index in the run's tag table, given
// once. The tag tables (BNEvent, OTUIEvent, the director's and the ads result) are OTEventTag
// constants made when the program starts, so a post of one finds its listeners by index; a tag
// given as a string is looked up by name first. The table only grows, by the tags declared or
// registered, which the fixed tag tables keep small; names live until the process ends. Main
// thread (and static initialisation).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class OTEventTag {
 public:
  // The empty tag "".
  OTEventTag();
  // Interns `name`: the same name always gives the same tag.
  explicit OTEventTag(std::string_view name);
  // The tag of `name` when it was interned before; nothing is added.
  static std::optional<OTEventTag> Find(std::string_view name);

  const std::string& name() const { return *name_; }
  std::uint32_t index() const { return index_; }
  // Where a tag string is expected (handlers' tag, logs), a tag is its name.
  operator const std::string&() const { return *name_; }

  friend bool operator==(OTEventTag a, OTEventTag b) { return a.index_ == b.index_; }
  friend bool operator==(OTEventTag a, std::string_view b) { return *a.name_ == b; }

 private:
  OTEventTag(const std::string* name, std::uint32_t index) : name_(name), index_(index) {}
  const std::string* name_;
  std::uint32_t index_;
};
