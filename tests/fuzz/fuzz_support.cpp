#include "fuzz_support.h"

#include <cstdlib>

#include "engine/fsm/fsm_variable.h"
#include "engine/platform/log.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "framework_reset.h"

void registerFuzzedLibraries();

namespace fuzz {

void prepareProcess() {
  static const bool prepared = [] {
    registerFuzzedLibraries();
    resetFrameworkForTests();
    engine::Resources::setRoot(OT_FUZZ_ASSETS "/Resources");
    engine::SceneManager::setSceneFolder(OT_FUZZ_ASSETS "/Scenes");
    // The shipped machines read the game's global variables, which start-up loads first.
    (void)engine::FsmGlobals::loadProjectGlobals();
    const char* keep = std::getenv("OT_FUZZ_LOG");
    if (!keep || std::string(keep) != "1") {
      // One past the highest level: no line reaches stderr, the file or a sink.
      engine::log::setMinimumLevel(static_cast<engine::LogLevel>(static_cast<int>(engine::LogLevel::Error) + 1));
    }
    return true;
  }();
  (void)prepared;
}

std::vector<std::string> splitArguments(const std::string& bytes) {
  if (bytes.empty()) return {};
  std::vector<std::string> args(1);
  for (char c : bytes) {
    if (c == '\0' || c == '\n') args.emplace_back();
    else args.back() += c;
  }
  return args;
}

}  // namespace fuzz
