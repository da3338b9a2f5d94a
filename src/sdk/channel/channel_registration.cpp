/*
 * Registers the channel classes under the texts that tables and scenes use, each with the name of
 * its parent class; a table's ClassName must equal one of these texts, or createPlatform logs an
 * error and the channel has no platform.
 */
#include "sdk/channel/channel_registration.h"

#include "engine/object/registry.h"
#include "sdk/channel/channel_buttons.h"
#include "sdk/channel/channel_link.h"
#include "sdk/channel/channel_platform.h"

void registerChannelClasses() {
  engine::registerClass<ChannelPlatform>("ChannelPlatform", "Object");
  engine::registerClass<DefualtPlatform>("DefualtPlatform", "ChannelPlatform");
  engine::registerClass<Oppo>("Oppo", "ChannelPlatform");
  engine::registerClass<ChannelLink>("ChannelLink", "Behaviour");
  engine::registerClass<ChannelButtonScript>("ChannelButtonScript", "Behaviour");
  // The IChannelLink base needs no entry: createScripts finds it with dynamic_cast on the added
  // component.
  engine::registerClass<RateOpenUrlScript>("RateOpenUrlScript", "ChannelButtonScript");
  engine::registerClass<OppoJumpLeisureSubjectScript>("OppoJumpLeisureSubjectScript", "ChannelButtonScript");
  engine::registerClass<MoreGameBox>("MoreGameBox", "Behaviour");
}
