// The channel tables: the bytes as the channel table and as a channel's object table.
#include "fuzz_support.h"
#include "sdk/channel/channel_cfg.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::prepareProcess();
  const std::string text = fuzz::text(data, size);
  (void)ChannerlPlatformVoCfgMgr::SP().Reload(text, "Configs/ChannelPlatformCfg");
  (void)ChannelInfoVoCfgMgr::SP().Reload(text, "Configs/ChannelDefualtCfg");
  return 0;
}
