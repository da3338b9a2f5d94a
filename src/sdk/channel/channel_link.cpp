/*
 * Applies the channel's record as the component awakes, so ChannelManager::Init has to load the
 * tables before such objects are created.
 */
#include "sdk/channel/channel_link.h"

#include "sdk/channel/channel_manager.h"

void ChannelLink::awake() { ChannelManager::SP().ApplyChannelLink(ID, Go ? Go.get() : sceneObject()); }
