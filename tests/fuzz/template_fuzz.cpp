// Object templates: the bytes as a template file, built and woken in the active scene as the
// game instantiates one, with every class of the game and the samples registered.
#include "engine/object/world.h"
#include "engine/platform/json.h"
#include "engine/scene/object_loader.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::prepareProcess();
  auto json = engine::parseJson(fuzz::text(data, size), "Fuzz.json");
  if (json) {
    engine::ObjectTemplate tmpl{"Templates/Fuzz", "Fuzz.json", std::move(json).value()};
    (void)engine::ObjectLoader::instantiate(tmpl);
  }
  engine::World::get().reset();
  return 0;
}
