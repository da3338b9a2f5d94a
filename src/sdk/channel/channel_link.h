#pragma once
// Marks a scene object that differs between distribution channels: when the component is
// created, the channel's object table decides what becomes of the object (ChannelManager).
// Main thread.
#include <map>
#include <string>

#include "engine/object/component.h"
#include "engine/object/registry.h"
#include "engine/object/scene_object.h"

// A component that a channel table adds and hands the record's settings to.
class IChannelLink {
 public:
  virtual ~IChannelLink() = default;
  // `obj`: the Others of the record that added the component, right after it was added.
  virtual void ChannelLink(const std::map<std::string, std::string>& obj) = 0;
};

class ChannelLink : public engine::Behaviour {
 public:
  // The record number in the channel's object table.
  int ID = 0;
  // The object the record acts on; this component's own object when not set.
  engine::Ref<engine::SceneObject> Go;

  static void reflect(engine::ClassBuilder<ChannelLink>& b) { b.field("ID", &ChannelLink::ID).field("Go", &ChannelLink::Go); }

 protected:
  void awake() override;
};
