// The game's start-up: what StartUp leaves in place (and so the order it runs in), the music of
// each scene, the language codes, the channel tables and the sprite atlases.
#include "level_fixture.h"

#include <filesystem>
#include <fstream>
#include <thread>

#include "audio/ot_audio_manager.h"
#include "core/loom.h"
#include "engine/input/input.h"
#include "engine/java/java_bridge.h"
#include "engine/platform/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/project_settings.h"
#include "engine/sound/audio_backend.h"
#include "engine/sound/audio_clip.h"
#include "game/common/bn_atlas_manager.h"
#include "game/common/bn_help_utils.h"
#include "game/flow/launch.h"
#include "game/hints/answer_panel.h"
#include "game/bag/bag_item_panel_ctrl.h"
#include "game/bag/bag_panel_ctrl.h"
#include "game/screens/game_lose_panel.h"
#include "game/screens/game_ui.h"
#include "game/screens/game_win_panel.h"
#include "game/screens/guide_panel.h"
#include "game/common/resouces_manager.h"
#include "game/screens/set_up_panel.h"
#include "game/hints/tip_panel.h"
#include "ui/ot_ui_manager.h"
#include "ui/ui_config.h"
#include "sdk/channel/channel_manager.h"
#include "sdk/simulated/simulated_plugin_options.h"
#include "sdk/simulated/simulated_plugin_sdk.h"

namespace {

using game_test::LevelWorld;

class StartUp : public LevelWorld {
 protected:
  void SetUp() override {
    LevelWorld::SetUp();
    auto settings = engine::ProjectSettings::load();
    ASSERT_TRUE(settings) << settings.error();
    engine::ProjectSettings::setCurrent(settings.value());
    engine::SceneObject* audioRoot = engine::World::get().createObject("AudioRoot");
    audioRoot->setPersistent();
    OTAudioManager::Create(audioRoot);
  }
  void TearDown() override {
    launch.reset();
    setSimulatedPluginOptions({});
    LevelWorld::TearDown();
  }
  void startUp() {
    launch = std::make_unique<Launch>();
    launch->StartUp();
  }
  // How many game-centre calls of `method` the simulated plugin has recorded in this run.
  static int gameCentreCalls(const std::string& method) {
    std::ifstream record(std::filesystem::path(engine::platform::dataFolder()) / OTPluginSDKStandIn::OtherSDKLogName);
    int n = 0;
    for (std::string line; std::getline(record, line);) n += line.find("\tOppoGameCenter\t" + method) != std::string::npos;
    return n;
  }
  static std::string music() {
    const OTBaseAudio* m = OTAudioManager::SP()->Music();
    return m ? m->File() : "";
  }

  std::unique_ptr<Launch> launch;
};

TEST_F(StartUp, LeavesEveryManagerReadyInOrder) {
  startUp();
  EXPECT_FALSE(engine::Input::multiTouchEnabled());
  EXPECT_EQ(Launch::Key, "tilo582quorbith");
  // The executor is sized before the progress registers its save handler with it.
  EXPECT_TRUE(static_cast<bool>(OTExecuteMgr::SP().Handler(BNExecuteTag::SaveUserData)));
  // The tables are loaded before the progress, which unlocks the first level of the table.
  EXPECT_EQ(type("s1"), UserLevelData::Unlocked);
  EXPECT_NE(LevelManager::SP().Command(), nullptr);
  EXPECT_EQ(LevelManager::SP().LevelOverAction.size(), 1u);
  EXPECT_NE(BNAtlasManager::SP().GetSprite("StageBtnNext", "StageUIAtlas"), nullptr);
  EXPECT_NE(BNAtlasManager::SP().GetSprite("Key", "ItemAtlas"), nullptr);
}

TEST_F(StartUp, CreatesTheMainThreadDispatcherForNativeCallbacks) {
  startUp();
  int ran = 0;
  std::thread([&] { Loom::QueueOnMainThread([&](const std::any&) { ++ran; }); }).join();
  frame();
  EXPECT_EQ(ran, 1) << "a callback from another thread runs in the next frame";
}

template <class TCtrl>
bool isCtrl(int uiid) {
  auto* ctrl = dynamic_cast<TCtrl*>(OTUIMananger::SP().GetUICtrl(uiid));
  return ctrl && ctrl->UIVo().UIID == uiid && ctrl->UIVo().Url == UIConfig::GetOTUIVo(uiid).Url;
}

TEST_F(StartUp, RegistersEachInGameScreenUnderItsId) {
  startUp();
  EXPECT_TRUE(isCtrl<GameUICtrl>(BNUIConfig::GameUI));
  EXPECT_TRUE(isCtrl<BagPanelCtrl>(BNUIConfig::BagPanel));
  EXPECT_TRUE(isCtrl<GameWinPanelCtrl>(BNUIConfig::GameWinPanel));
  EXPECT_TRUE(isCtrl<GameLosePanelCtrl>(BNUIConfig::GameLosePanel));
  EXPECT_TRUE(isCtrl<BagItemPanelCtrl>(BNUIConfig::BagItemPanel));
  EXPECT_TRUE(isCtrl<TipPanelCtrl>(BNUIConfig::TipPanel));
  EXPECT_TRUE(isCtrl<SetUpPanelCtrl>(BNUIConfig::SetUpPanel));
  EXPECT_TRUE(isCtrl<AnswerPanelCtrl>(BNUIConfig::AnswerPanel));
  EXPECT_TRUE(isCtrl<GuidePanelCtrl>(BNUIConfig::GuidePanel));
}

TEST_F(StartUp, TheLastLevelsNextReturnsToLevelSelect) {
  startUp();
  writeScene(lastLevel().Path, camera());
  LevelManager::SP().CreateLevel(lastLevel().ID);
  frame();
  LevelManager::SP().NextLevel();
  frame();
  EXPECT_EQ(activeScene(), "StageScene");
}

TEST_F(StartUp, EverySceneChangePlaysTheMusicOfItsName) {
  startUp();
  struct Case {
    const char* scene;
    const char* track;
  } cases[] = {{"Level14", "bgm2"}, {"Level13", "bgm1"}, {"Level23", "bgm2"}, {"Level24", "bgm3"},
               {"Level30", "bgm3"}, {"Level31", "bgm1"}, {"Level29", "bgm3"}, {"StageScene", "bgm1"}};
  for (const Case& c : cases) {
    writeScene(c.scene, camera());
    ASSERT_TRUE(engine::SceneManager::loadSceneNow(c.scene));
    EXPECT_EQ(music(), c.track) << c.scene;
  }
}

TEST_F(StartUp, ChannelNamesChooseTheirTables) {
  struct Case {
    const char* channel;
    const char* table;
  } cases[] = {{"appstore", "Configs/ChannelAppStoreCfg"}, {"googleplay", "Configs/ChannelGooglePlayCfg"},
               {"taptap", "Configs/ChannelTapTapCfg"},     {"oppo", "Configs/ChannelOppoCfg"},
               {"meizu", "Configs/ChannelOppoCfg"},        {"vivo", "Configs/ChannelOppoCfg"},
               {"review", "Configs/ChannelReviewNoAdsCfg"}, {"huawei", "Configs/ChannelDefualtCfg"},
               {"", "Configs/ChannelDefualtCfg"},          {"AppStore", "Configs/ChannelDefualtCfg"}};
  for (const Case& c : cases) EXPECT_EQ(Launch::ChannelConfigFor(c.channel), c.table) << c.channel;
}

// The channel steps of the start-up, through the desktop's simulated plugin: the platform of the
// channel it reports asks the game centre to verify the player once (the second, per-channel Init
// makes a new platform but does not verify again).
TEST_F(StartUp, TheChannelPlatformVerifiesOnceAtStartUp) {
  struct Case {
    const char* channel;
    const char* platform;
    int verifications;
  } cases[] = {{"oppo", "Oppo", 1}, {"vivo", "Oppo", 1}, {"appstore", "DefualtPlatform", 0}, {"huawei", "DefualtPlatform", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.channel);
    TearDown();
    SetUp();
    ASSERT_TRUE(engine::java::installJavaBridge("simulated"));
    OTSimulatedPluginOptions options;
    options.channel = c.channel;
    setSimulatedPluginOptions(options);
    startUp();
    EXPECT_EQ(gameCentreCalls("DoGetVerifiedInfo"), c.verifications);
    ASSERT_NE(ChannelManager::Platform(), nullptr);
    EXPECT_EQ(ChannelManager::Platform()->className(), c.platform);
  }
}

TEST_F(StartUp, AChannelWithoutAPlatformClassIsLoggedAndTheStartUpGoesOn) {
  ASSERT_TRUE(ChannerlPlatformVoCfgMgr::SP().Init(
      std::string(R"([{"Name": "default", "ClassName": "NoSuchPlatform", "ChannelCfgPath": "Configs/ChannelDefualtCfg"}])"),
      "test channels"));
  engine::LogCapture log;
  startUp();
  EXPECT_EQ(ChannelManager::Platform(), nullptr);
  EXPECT_TRUE(log.contains("the class \"NoSuchPlatform\" is no channel platform"));
  EXPECT_TRUE(log.contains("Launch: the channel has no platform object; nothing to verify"));
  EXPECT_EQ(type("s1"), UserLevelData::Unlocked) << "the progress after it is still opened";
}

// The per-channel resource of the start-up's second Init is the object table of the channel's
// record, so the record and the start-up never disagree about a channel.
TEST_F(StartUp, EveryChannelRecordNamesTheTableTheStartUpChooses) {
  ASSERT_TRUE(ChannerlPlatformVoCfgMgr::SP().InitFromResource("Configs/ChannelPlatformCfg"));
  for (const char* channel : {"appstore", "googleplay", "taptap", "oppo", "meizu", "vivo", "review", "default"}) {
    const ChannerlPlatformVo* vo = ChannerlPlatformVoCfgMgr::SP().GetConfig(channel);
    ASSERT_NE(vo, nullptr) << channel;
    EXPECT_EQ(vo->ChannelCfgPath, Launch::ChannelConfigFor(channel)) << channel;
  }
}

TEST(SystemLanguage, PlatformCodesMapToTextCodes) {
  struct Case {
    const char* platform;
    const char* code;
  } cases[] = {{"zh", "zh-cn"},       {"zh-cn", "zh-cn"}, {"zh-sg", "zh-cn"}, {"zh-hans-cn", "zh-cn"},
               {"zh-tw", "zh-hk"},    {"zh-hk", "zh-hk"}, {"zh-mo", "zh-hk"}, {"zh-hant", "zh-hk"},
               {"ja", "jp"},          {"ja-jp", "jp"},    {"ko-kr", "ko"},    {"fr", "en"},
               {"en-us", "en"},       {"", "en"}};
  for (const Case& c : cases) EXPECT_EQ(BNHelpUtils::LanguageCodeOf(c.platform), c.code) << c.platform;
  engine::platform::setLanguageOverride("zh-tw");
  EXPECT_EQ(BNHelpUtils::SystemLanguage(), "zh-hk");
}

TEST_F(StartUp, AtlasesAnswerInRegistrationOrderAndByName) {
  BNAtlasManager& atlases = BNAtlasManager::SP();
  atlases.LoadAtlas("SpriteAtlas/Missing");
  EXPECT_EQ(atlases.GetSprite("Key"), nullptr);
  atlases.LoadAtlas("SpriteAtlas/ItemAtlas");
  atlases.LoadAtlas("SpriteAtlas/StageUIAtlas");
  auto fromItems = atlases.GetSprite("Key");
  ASSERT_NE(fromItems, nullptr);
  EXPECT_EQ(fromItems, atlases.GetSprite("Key", "ItemAtlas"));
  EXPECT_EQ(atlases.GetSprite("Key", "StageUIAtlas"), nullptr);
  EXPECT_NE(atlases.GetSprite("1", "StageUIAtlas"), nullptr);
  EXPECT_EQ(atlases.GetSprite("1", "SpriteAtlas/StageUIAtlas"), nullptr);  // by name, not by path
  EXPECT_EQ(atlases.GetSprite("Key", "Nowhere"), nullptr);
  atlases.RemoveAtlas("SpriteAtlas/ItemAtlas");
  EXPECT_EQ(atlases.GetSprite("Key"), nullptr);
  EXPECT_NE(atlases.GetSprite("StageBtnNext"), nullptr);
}

TEST_F(StartUp, SpritesAreCachedByPath) {
  auto first = ResoucesManager::Instance().LoadSprite("UI/Common/Lock");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(ResoucesManager::Instance().LoadSprite("UI/Common/Lock"), first);
  EXPECT_EQ(ResoucesManager::Instance().LoadSprite("UI/Common/Nothing"), nullptr);
}

}  // namespace
