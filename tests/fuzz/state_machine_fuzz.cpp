// State machines: the bytes as the "stateMachines" list of a scene object, loaded in a scene so
// the machines are built, started on enable and run their first state's actions as in play.
#include "engine/object/world.h"
#include "engine/platform/json.h"
#include "engine/scene/scene_manager.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::prepareProcess();
  auto machines = engine::parseJson(fuzz::text(data, size), "Fuzz.json");
  if (machines) {
    engine::Json scene = {{"objects", engine::Json::array({{{"name", "Machine"}, {"stateMachines", machines.value()}},
                                                           {{"name", "Target"}}})}};
    (void)engine::SceneManager::loadSceneJson("Fuzz", scene, "Fuzz.json");
  }
  engine::World::get().reset();
  return 0;
}
