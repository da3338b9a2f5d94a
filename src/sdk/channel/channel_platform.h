#pragma once
// The platform object of a distribution channel: what the channel needs done once at start-up.
// Created by class name from the channel table, so every subclass is registered with the class
// registry (registerSdkLibrary). Main thread.
#include "engine/object/object.h"

class ChannelPlatform : public engine::Object {
 public:
  // The channel's start-up duty; the base has none.
  virtual void VerifiedInfo() {}

 protected:
  ChannelPlatform() = default;
};

// Channels without a start-up duty.
class DefualtPlatform : public ChannelPlatform {};

// Phone-maker channels whose game centre verifies the player's identity at start-up.
class Oppo : public ChannelPlatform {
 public:
  void VerifiedInfo() override;
};
