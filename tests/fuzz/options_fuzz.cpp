// otgame's command line: the bytes split into arguments at NUL and newline bytes; options that
// parse get the run's default backends, as the player does next.
#include "fuzz_support.h"
#include "options.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::prepareProcess();
  auto options = otgame::parseOptions(fuzz::splitArguments(fuzz::text(data, size)));
  if (options) otgame::chooseDefaultBackends(options.value());
  return 0;
}
