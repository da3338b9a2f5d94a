#pragma once
// The buttons that channel tables add: the store's rating page, the phone maker's game centre,
// and a box of links bound to buttons in a scene. Each hooks the Button on its own object before
// its first frame. Main thread.
#include <map>
#include <string>

#include "engine/canvas/button.h"
#include "engine/object/component.h"
#include "engine/object/registry.h"
#include "sdk/channel/channel_link.h"

// Base of the buttons: m_Btn is the Button of the same object, hooked at start and unhooked when
// the component goes (the button may outlive it).
class ChannelButtonScript : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> m_Btn;

  virtual void onClickBtn() = 0;

 protected:
  void start() override;
  void onDestroy() override;

 private:
  int m_listener = 0;
};

// Opens the channel's store page (m_URL, from the record's "Key1").
class RateOpenUrlScript : public ChannelButtonScript, public IChannelLink {
 public:
  std::string m_URL;

  void onClickBtn() override;
  void ChannelLink(const std::map<std::string, std::string>& obj) override;

  static void reflect(engine::ClassBuilder<RateOpenUrlScript>& b) { b.field("m_URL", &RateOpenUrlScript::m_URL); }
};

// Opens the phone maker's game centre through the native plugin.
class OppoJumpLeisureSubjectScript : public ChannelButtonScript {
 public:
  void onClickBtn() override;
};

// Links bound to buttons in a scene, each with its URL as the call's argument.
class MoreGameBox : public engine::Behaviour {
 public:
  void ClickRate(std::string url);

  static void reflect(engine::ClassBuilder<MoreGameBox>& b) { b.method("ClickRate", &MoreGameBox::ClickRate); }
};
