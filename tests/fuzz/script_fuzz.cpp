// Headless scripts: the bytes as a script file, parsed with every command of the player, the
// game and the samples registered.
#include "engine/runtime/script.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::prepareProcess();
  (void)engine::parseScript(fuzz::text(data, size), "fuzz.script");
  return 0;
}
