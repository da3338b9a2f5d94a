#include "sdk/channel/channel_manager.h"

#include "engine/object/registry.h"
#include "engine/object/scene_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/scene/object_loader.h"
#include "sdk/channel/channel_link.h"
#include "sdk/plugin/ot_plugin_sdk_mgr.h"

namespace {

// The platform object of a registered class name; none (logged) when the name is unknown or the
// class is not a platform.
std::unique_ptr<ChannelPlatform> createPlatform(const std::string& className) {
  std::unique_ptr<engine::Object> object = engine::ClassRegistry::get().create(className);
  if (auto* platform = dynamic_cast<ChannelPlatform*>(object.get())) {
    object.release();
    return std::unique_ptr<ChannelPlatform>(platform);
  }
  engine::log::error("Channel: the class \"" + className + "\" is no channel platform; the channel has none");
  return nullptr;
}

}  // namespace

void ChannelManager::Init(const std::string& platformPath) {
  ChannerlPlatformVoCfgMgr& platforms = ChannerlPlatformVoCfgMgr::SP();
  platforms.InitFromResource(platformPath);
  const std::string name = ChannelName();
  std::string key = name;
  if (!platforms.Has(key)) {
    engine::log::info("Channel: \"" + name + "\" is not in the channel table; using \"" + DefaultChannel + "\"");
    key = DefaultChannel;
  }
  const ChannerlPlatformVo* vo = platforms.GetConfig(key);
  if (!vo) {
    engine::log::error("Channel: " + platformPath + " has no \"" + key + "\" record; the channel has no platform");
    m_Platform.reset();
    return;
  }
  ChannelInfoVoCfgMgr::SP().InitFromResource(vo->ChannelCfgPath);
  m_Platform = createPlatform(vo->ClassName);
}

std::string ChannelManager::ChannelName() { return OTPluginSDKMgr::ChannelName(); }

void ChannelManager::ApplyChannelLink(int id, engine::SceneObject* data) {
  const ChannelInfoVo* vo = ChannelInfoVoCfgMgr::SP().GetConfig(id);
  if (!vo || !data) return;
  switch (vo->Type) {
    case ChannelInfoVo::ReplaceByTemplate:
      createTemplateObject(*vo, data);
      break;
    case ChannelInfoVo::AddScript:
      createScripts(*vo, data);
      break;
    default:
      break;
  }
}

void ChannelManager::createScripts(const ChannelInfoVo& vo, engine::SceneObject* data) {
  if (vo.Info.empty()) return;
  engine::Component* added = data->addComponent(vo.Info);  // an unknown class is logged there
  if (auto* link = dynamic_cast<IChannelLink*>(added)) link->ChannelLink(vo.Others);
}

void ChannelManager::createTemplateObject(const ChannelInfoVo& vo, engine::SceneObject* data) {
  if (vo.Info.empty()) return;
  engine::SceneObject* made = engine::ObjectLoader::instantiate(vo.Info, data->parent());
  // A template that does not load is logged by the loader; the placeholder then stays.
  if (!made) return;
  // In the placeholder's place among its siblings, so it draws where the placeholder would have.
  made->transform()->setSiblingIndex(data->transform()->siblingIndex());
  engine::destroy(data);
}
