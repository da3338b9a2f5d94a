/*
 * Connects buttons to channel actions. For the ChannelButtonScript classes, start hooks the click
 * and the hook calls the subclass's onClickBtn, which opens a URL or calls the native plugin.
 * MoreGameBox hooks nothing itself: its method is reached by its reflected name.
 */
#include "sdk/channel/channel_buttons.h"

#include "engine/object/scene_object.h"
#include "engine/platform/log.h"
#include "engine/platform/platform.h"
#include "sdk/channel/other_sdk_call.h"

void ChannelButtonScript::start() {
  m_Btn = getComponent<engine::Button>();
  if (!m_Btn) {
    engine::log::warning(className() + ": " + sceneObject()->path() + " has no Button to hook");
    return;
  }
  // The lambda captures this, so the listener must not outlive the component; the number kept here
  // lets onDestroy remove it.
  m_listener = m_Btn->onClick().addListener([this] { onClickBtn(); });
}

void ChannelButtonScript::onDestroy() {
  // m_listener is still 0 when start found no Button or never ran, and then there is nothing to
  // unhook.
  if (m_Btn && m_listener) m_Btn->onClick().removeListener(m_listener);
  m_listener = 0;
}

void RateOpenUrlScript::onClickBtn() { engine::platform::openUrl(m_URL); }

void RateOpenUrlScript::ChannelLink(const std::map<std::string, std::string>& obj) {
  auto it = obj.find("Key1");
  // A record without "Key1" clears the URL, even one already set through the reflected field.
  m_URL = it == obj.end() ? std::string() : it->second;
}

void OppoJumpLeisureSubjectScript::onClickBtn() {
  CallOtherSDKMethod("OppoJumpLeisureSubjectScript", "OppoGameCenter", "JumpLeisureSubject");
}

void MoreGameBox::ClickRate(std::string url) { engine::platform::openUrl(url); }
