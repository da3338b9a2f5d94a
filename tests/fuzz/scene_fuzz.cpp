// Scenes: the bytes as a scene file, loaded as the scene manager loads one (built aside, then
// made the active scene and woken), with every class of the game and the samples registered
// and the shipped templates, clips and sprites within reach. The next input starts from an
// empty world.
#include "engine/object/world.h"
#include "engine/platform/json.h"
#include "engine/scene/scene_manager.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::prepareProcess();
  auto json = engine::parseJson(fuzz::text(data, size), "Fuzz.json");
  if (json) (void)engine::SceneManager::loadSceneJson("Fuzz", json.value(), "Fuzz.json");
  engine::World::get().reset();
  return 0;
}
