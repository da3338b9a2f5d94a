#pragma once
// The classes that channel tables name: the platform classes (created by name from the channel
// table) and the components the object tables add or scenes carry.
void registerChannelClasses();
