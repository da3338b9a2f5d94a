#pragma once
// The distribution channel: from the native plugin's channel name, the channel's platform object
// and its object table, which changes the scene objects that carry a ChannelLink number. The
// tables and the platform live for the run. Main thread.
#include <memory>
#include <string>

#include "core/singleton.h"
#include "sdk/channel/channel_cfg.h"
#include "sdk/channel/channel_platform.h"

namespace engine {
class SceneObject;
}

class ChannelManager : public OTSingleton<ChannelManager> {
 public:
  // The record used when the plugin's channel name is not in the channel table.
  static inline const char* const DefaultChannel = "default";

  // Loads the channel table from the text resource `platformPath`, picks the record of the
  // plugin's channel name (or "default"), loads that record's object table and creates its
  // platform object. Both tables load once: a later Init finds the same record again and only
  // makes a new platform object of the same class.
  void Init(const std::string& platformPath);

  // The native plugin's channel name; "" before the plugin is started.
  static std::string ChannelName();

  // The channel's platform object; none before Init and when the record's class names no
  // platform. Owned here for the run.
  static ChannelPlatform* Platform() { return SP().m_Platform.get(); }
  static void SetPlatform(std::unique_ptr<ChannelPlatform> platform) { SP().m_Platform = std::move(platform); }

  // Applies the object-table record `id` to the scene object `data`; nothing when the table has
  // no such record.
  void ApplyChannelLink(int id, engine::SceneObject* data);
  // Adds the behaviour named by vo.Info to `data` and hands vo.Others to it when it is an
  // IChannelLink.
  void createScripts(const ChannelInfoVo& vo, engine::SceneObject* data);
  // Puts an object made from the template vo.Info in the place of `data`, which is destroyed.
  void createTemplateObject(const ChannelInfoVo& vo, engine::SceneObject* data);

 private:
  friend class OTSingleton<ChannelManager>;
  ChannelManager() = default;

  std::unique_ptr<ChannelPlatform> m_Platform;
};
