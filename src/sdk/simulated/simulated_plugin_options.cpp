/*
 * Keeps the one set of plugin options of the process behind a mutex and translates the names of
 * the fill modes into their values.
 */
#include "sdk/simulated/simulated_plugin_options.h"

#include <mutex>

namespace {

struct Named {
  const char* name;
  OTSimulatedAdsFill fill;
};
// The order here is the order in which simulatedAdsFillNames returns the names.
constexpr Named kFills[] = {{"fill", OTSimulatedAdsFill::Fill},
                            {"nofill", OTSimulatedAdsFill::NoFill},
                            {"fail", OTSimulatedAdsFill::Fail},
                            {"nopermission", OTSimulatedAdsFill::NoPermission}};

std::mutex& optionsLock() {
  static std::mutex lock;
  return lock;
}
OTSimulatedPluginOptions& current() {
  static OTSimulatedPluginOptions options;
  return options;
}

}  // namespace

std::vector<std::string> simulatedAdsFillNames() {
  std::vector<std::string> names;
  for (const auto& f : kFills) names.emplace_back(f.name);
  return names;
}

std::optional<OTSimulatedAdsFill> simulatedAdsFillNamed(const std::string& name) {
  // The match is exact, including case: "Fill" finds nothing and gives nullopt.
  for (const auto& f : kFills)
    if (name == f.name) return f.fill;
  return std::nullopt;
}

void setSimulatedPluginOptions(const OTSimulatedPluginOptions& options) {
  std::lock_guard guard(optionsLock());
  current() = options;
}

OTSimulatedPluginOptions simulatedPluginOptions() {
  std::lock_guard guard(optionsLock());
  // The copy is made while the lock is held, so a caller never sees half-replaced options.
  return current();
}
