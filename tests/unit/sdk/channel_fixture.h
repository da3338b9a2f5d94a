#pragma once
// A headless world for the channel layer: null renderer, scripted touch input and canvases, the
// resources of the game, scenes from the test data, the Android plugin classes over the recording
// stand-in of the plugin's Java side (which reports a chosen channel name), and a URL launcher that
// records what would be opened.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/canvas/canvas_setup.h"
#include "engine/input/input.h"
#include "engine/input/input_setup.h"
#include "engine/java/java_bridge.h"
#include "engine/object/world.h"
#include "engine/platform/platform.h"
#include "engine/pointer/pointer_script_commands.h"
#include "engine/render/render_setup.h"
#include "engine/runtime/frame_loop.h"
#include "engine/scene/project_settings.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "sdk/channel/channel_manager.h"
#include "sdk/plugin/android/ot_plugin_sdk_android.h"
#include "sdk/plugin/ot_plugin_sdk_mgr.h"
#include "framework_reset.h"
#include "plugin_stand_in.h"

namespace channel_test {

class ChannelWorld : public ::testing::Test {
 protected:
  void SetUp() override { fresh(); }
  void TearDown() override {
    engine::platform::setUrlLauncher({});
    resetFrameworkForTests();
  }

  // A fresh run (table cases start each case with one).
  void fresh() {
    resetFrameworkForTests();
    plugin = &PluginStandIn::install();
    opened.clear();
    engine::Resources::setRoot(OT_TEST_ASSETS "/Resources");
    auto settings = engine::ProjectSettings::load();
    ASSERT_TRUE(settings) << settings.error();
    engine::ProjectSettings::setCurrent(settings.value());
    ASSERT_TRUE(engine::installRenderer({"null"}));
    ASSERT_TRUE(engine::installInput("scripted"));
    ASSERT_TRUE(engine::installCanvas());
    engine::SceneManager::setSceneFolder(OT_TEST_DATA "/sdk");
    engine::platform::setUrlLauncher([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }

  // The plugin started as the start-up starts it, reporting `name`; without the other-SDK side
  // when the build has no configuration for it.
  void reportChannel(const std::string& name, bool withOtherSDK = true) {
    plugin->channelName = name;
    ASSERT_TRUE(engine::java::installJavaBridge("simulated"));
    OTPluginSDKMgr::Init(std::make_shared<OTPluginSDKAndroid>());
    if (withOtherSDK) OTPluginSDKMgr::InitOtherSDK("{}");
  }
  // The game-centre calls that reached the plugin's Java side.
  std::vector<std::string> gameCentreCalls() const { return plugin->callsOf("OTOtherSDKWrapper.CustomMethod"); }
  // The start-up's first channel step for the reported channel.
  void startChannel(const std::string& name) {
    reportChannel(name);
    ChannelManager::SP().Init("Configs/ChannelPlatformCfg");
  }
  // The test scene with the channel slots, started and laid out.
  void loadSlots() {
    ASSERT_TRUE(engine::SceneManager::loadSceneNow("ChannelSlots"));
    frames(2);
  }
  static engine::SceneObject* find(const std::string& path) { return engine::findScriptObject("@" + path); }

  static void frames(int n = 1) {
    for (int i = 0; i < n; ++i) engine::FrameLoop::get().runFrame(1.0f / 60);
  }
  // A finger's tap on the object's screen point, through the input module.
  static void tap(engine::SceneObject* object) {
    ASSERT_NE(object, nullptr);
    std::optional<engine::Vec2> at = engine::screenPointOf(*object);
    ASSERT_TRUE(at) << object->path() << " has no screen point";
    for (auto kind : {engine::InputEvent::Kind::TouchDown, engine::InputEvent::Kind::TouchUp}) {
      engine::InputEvent e;
      e.kind = kind;
      e.id = 0;
      e.position = *at;
      engine::Input::queueEvent(e);
      frames(1);
    }
    frames(1);
  }

  PluginStandIn* plugin = nullptr;
  std::vector<std::string> opened;
};

}  // namespace channel_test
