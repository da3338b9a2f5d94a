#pragma once
// A subsystem's backends by name ({name, create}), so that start-up picks one from the command
// line and the help text and error messages list the names from the same table:
//
//   const BackendTable<Device (*)(const Options&)> devices("renderer", {{"sdl", openWindow}, {"null", makeNull}});
//   auto create = devices.find(name);   // error: unknown renderer backend "vulkan" (known: sdl, null)
//
// Not locked: a table that other threads may reach is guarded by its owner.
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/result.h"

namespace engine {

// "sdl, software, null".
inline std::string joinBackendNames(const std::vector<std::string>& names, const std::string& separator = ", ") {
  std::string out;
  for (const auto& n : names) out += (out.empty() ? "" : separator) + n;
  return out;
}

// The error for a name no table entry has; `kind` names the subsystem ("renderer").
inline Error unknownBackendError(const std::string& kind, const std::string& name, const std::vector<std::string>& known) {
  return Error{"unknown " + kind + " backend \"" + name + "\" (known: " + joinBackendNames(known) + ")"};
}

template <class Create>
class BackendTable {
 public:
  struct Entry {
    std::string name;
    Create create;
  };

  BackendTable(std::string kind, std::vector<Entry> entries) : kind_(std::move(kind)), entries_(std::move(entries)) {}

  // Adds a backend, or replaces the one of that name (a backend built on some platforms only
  // registers itself).
  void add(std::string name, Create create) {
    for (auto& e : entries_)
      if (e.name == name) {
        e.create = std::move(create);
        return;
      }
    entries_.push_back({std::move(name), std::move(create)});
  }

  // In table order.
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& e : entries_) out.push_back(e.name);
    return out;
  }

  // The create function of `name`; an unknown name is an error listing the known ones.
  Result<Create> find(const std::string& name) const {
    for (const auto& e : entries_)
      if (e.name == name) return e.create;
    return unknownBackendError(kind_, name, names());
  }

 private:
  std::string kind_;
  std::vector<Entry> entries_;
};

}  // namespace engine
