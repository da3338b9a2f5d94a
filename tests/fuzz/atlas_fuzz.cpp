// Sprite atlases: the bytes as an atlas file; the sprites of one that loads are looked up by name
// and give their texture coordinates, as a renderer draws them.
#include "engine/render/sprite.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::prepareProcess();
  auto atlas = engine::SpriteAtlas::parse(fuzz::text(data, size), "Fuzz.json");
  if (!atlas) return 0;
  for (const std::string& name : atlas.value()->spriteNames())
    if (auto sprite = atlas.value()->getSprite(name)) (void)sprite->uvRect();
  return 0;
}
