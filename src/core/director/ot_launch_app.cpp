/*
 * Groups class names by module name and creates an instance only for a class listed under the
 * requested module.
 */
#include "core/director/ot_launch_app.h"

#include <map>
#include <set>

namespace {
// Filled by the libraries' registration functions.
std::map<std::string, std::set<std::string>>& modules() {
  // Built on the first call, so a registration during static initialisation already finds the map.
  static std::map<std::string, std::set<std::string>> m;
  return m;
}
}  // namespace

bool OTAssembly::Add(const std::string& assemblyName, const std::string& className) {
  modules()[assemblyName].insert(className);
  return true;
}

std::unique_ptr<engine::Object> OTAssembly::CreateInstance(const std::string& assemblyName, const std::string& className) {
  auto it = modules().find(assemblyName);
  if (it == modules().end() || !it->second.count(className)) return nullptr;
  return engine::ClassRegistry::get().create(className);
}
