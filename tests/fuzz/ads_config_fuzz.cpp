// The simulated ad network's configuration (the deciphered text of OTADSCfg): the bytes as that
// text.
#include "fuzz_support.h"
#include "sdk/simulated/simulated_ad_network.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::prepareProcess();
  (void)parseSimulatedAdsConfig(fuzz::text(data, size));
  return 0;
}
