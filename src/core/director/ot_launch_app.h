#pragma once
// The game's launch class and how the director finds it. The engine configuration names a code
// module and a class; a module here is a named set of classes of the class registry, filled at
// start-up by registerModuleClass. The director creates the named class through the
// registry and runs its StartUp() when it is an OTLaunchApp.
#include <memory>
#include <string>

#include "engine/object/object.h"
#include "engine/object/registry.h"

class OTLaunchApp : public engine::Object {
 public:
  // The game's own start-up; runs once, at the end of the director's boot.
  virtual void StartUp() = 0;
};

class OTAssembly {
 public:
  // Makes the registered class `className` part of the module `assemblyName`.
  static bool Add(const std::string& assemblyName, const std::string& className);
  // A new instance of the class of that module through its parameterless factory, or nullptr
  // when the module, the class or its factory does not exist.
  static std::unique_ptr<engine::Object> CreateInstance(const std::string& assemblyName, const std::string& className);
};

// Registers T with the class registry under `name` (base `baseName`) and adds it to the module
// `assemblyName`; registering it again changes nothing.
template <class T>
void registerModuleClass(const std::string& assemblyName, const std::string& name, const std::string& baseName) {
  engine::registerClass<T>(name, baseName);
  OTAssembly::Add(assemblyName, name);
}
