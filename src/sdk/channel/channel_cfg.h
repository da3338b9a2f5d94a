#pragma once
// The channel tables: "Configs/ChannelPlatformCfg" names, per distribution channel, the platform
// class and the object table of that channel; an object table says what happens to the scene
// objects that carry a ChannelLink number. Both load once per run (a second Init is refused).
#include <map>
#include <string>

#include "data/cfg_templates.h"

// One channel: its name as the native plugin reports it (or "default").
class ChannerlPlatformVo : public ITabItemWith1Key<std::string> {
 public:
  std::string Name;
  // The registered class of the channel's platform object ("DefualtPlatform", "Oppo").
  std::string ClassName;
  // The text resource of the channel's object table (ChannelInfoVo records).
  std::string ChannelCfgPath;

  std::string GetKey1() const override { return Name; }

  static constexpr auto Fields() {
    return std::make_tuple(OTFieldOf("Name", &ChannerlPlatformVo::Name),
                           OTFieldOf("ClassName", &ChannerlPlatformVo::ClassName),
                           OTFieldOf("ChannelCfgPath", &ChannerlPlatformVo::ChannelCfgPath));
  }
};

// What a channel does with the scene objects whose ChannelLink carries ID.
class ChannelInfoVo : public ITabItemWith1Key<int> {
 public:
  static constexpr int AddScript = 0;
  static constexpr int ReplaceByTemplate = 1;

  int ID = 0;
  // AddScript: add the behaviour class named by Info; ReplaceByTemplate: replace the object by
  // the object template at Info; any other value: nothing.
  int Type = -1;
  std::string Info;
  // Settings handed to an added component that implements IChannelLink.
  std::map<std::string, std::string> Others;

  int GetKey1() const override { return ID; }

  static constexpr auto Fields() {
    return std::make_tuple(OTFieldOf("ID", &ChannelInfoVo::ID), OTFieldOf("Type", &ChannelInfoVo::Type),
                           OTFieldOf("Info", &ChannelInfoVo::Info), OTFieldOf("Others", &ChannelInfoVo::Others));
  }
};

class ChannerlPlatformVoCfgMgr : public CCfg1KeyMgrTemplate<ChannerlPlatformVoCfgMgr, std::string, ChannerlPlatformVo> {};
class ChannelInfoVoCfgMgr : public CCfg1KeyMgrTemplate<ChannelInfoVoCfgMgr, int, ChannelInfoVo> {};
