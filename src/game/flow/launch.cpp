/*
 * Runs the whole start-up as one sequence in which later steps lean on earlier ones. The key is
 * read first because the plugin layer takes it, and the screens are registered before the managers
 * start. Tables load before the channel is verified and the progress is read, and the channel's
 * own table comes last. Once StartUp has subscribed, each change of active scene plays music.
 */
#include "game/flow/launch.h"

#include "audio/bgm_manager.h"
#include "core/execute_mgr.h"
#include "core/loom.h"
#include "data/achievement_cfg.h"
#include "data/bag_item_cfg.h"
#include "data/game_tables.h"
#include "data/hint_cfg.h"
#include "data/level_cfg.h"
#include "data/mz27_cfg.h"
#include "data/user_data_manager.h"
#include "engine/input/input.h"
#include "engine/platform/log.h"
#include "engine/scene/project_settings.h"
#include "game/hints/answer_panel.h"
#include "game/bag/bag_item_panel_ctrl.h"
#include "game/bag/bag_panel_ctrl.h"
#include "game/common/bn_atlas_manager.h"
#include "game/flow/bn_plugin_sdk_util.h"
#include "game/screens/game_lose_panel.h"
#include "game/screens/game_ui.h"
#include "game/screens/game_win_panel.h"
#include "game/screens/guide_panel.h"
#include "game/flow/level_manager.h"
#include "game/screens/save_failure_notice.h"
#include "game/screens/set_up_panel.h"
#include "game/hints/tip_panel.h"
#include "sdk/channel/channel_manager.h"
#include "ui/drag_manager.h"
#include "ui/ot_ui_manager.h"
#include "ui/ui_config.h"

Launch::~Launch() {
  // The handler captures this, so it must not outlive the object. An id of 0 means StartUp never
  // subscribed.
  if (m_sceneChangedId) engine::SceneManager::unsubscribeActiveSceneChanged(m_sceneChangedId);
}

// A function-local static is built on first use, so a registration that runs during static
// initialisation can already set its step here.
Launch::StartUpSteps& Launch::Steps() {
  static StartUpSteps steps;
  return steps;
}

void Launch::StartUp() {
  engine::log::info("Launch: start-up");
  // One finger only: the level logic follows a single pointer.
  engine::Input::setMultiTouchEnabled(false);
  _readKey();
  // registerCtrl asks UIConfig for each screen's record, so this comes before _initUI.
  UIConfig::Init();
  _initUI();
  _initBrenna();
  // Subscribed after the director's own handler, so the camera is ready before the music starts.
  m_sceneChangedId = engine::SceneManager::subscribeActiveSceneChanged(
      [this](const engine::SceneInfo& previous, const engine::SceneInfo& next) { _onActiveSceneChanged(previous, next); });
}

void Launch::_readKey() {
  const engine::Json& settings = engine::ProjectSettings::current().raw;
  auto it = settings.find(KeySetting);
  if (it != settings.end() && it->is_string()) {
    Key = it->get<std::string>();
  } else {
    // Key is static and could still hold an earlier value. Start-up goes on with an empty key.
    Key.clear();
    engine::log::warning(std::string("Launch: ProjectSettings has no string \"") + KeySetting +
                         "\": the plugin configuration cannot be deciphered");
  }
}

namespace {

// Builds the controller from the UIConfig record of the same id and hands its ownership to the UI
// manager, so record and registration cannot get different ids.
template <class TCtrl>
void registerCtrl(int uiid) {
  OTUIMananger::SP().RegisterUICtrl(uiid, std::make_unique<TCtrl>(UIConfig::GetOTUIVo(uiid)));
}

}  // namespace

void Launch::_initUI() {
  registerCtrl<GameUICtrl>(BNUIConfig::GameUI);
  registerCtrl<BagPanelCtrl>(BNUIConfig::BagPanel);
  registerCtrl<GameWinPanelCtrl>(BNUIConfig::GameWinPanel);
  registerCtrl<GameLosePanelCtrl>(BNUIConfig::GameLosePanel);
  registerCtrl<BagItemPanelCtrl>(BNUIConfig::BagItemPanel);
  registerCtrl<TipPanelCtrl>(BNUIConfig::TipPanel);
  registerCtrl<SetUpPanelCtrl>(BNUIConfig::SetUpPanel);
  registerCtrl<AnswerPanelCtrl>(BNUIConfig::AnswerPanel);
  registerCtrl<GuidePanelCtrl>(BNUIConfig::GuidePanel);
}

void Launch::_initBrenna() {
  // The main-thread dispatcher exists before any native callback can arrive from another thread.
  Loom::Initialize();
  // The native plugin, its other-SDK and analytics sides, the back key and (0.1 s later) ads.
  BNPluginSDKUtil::Init(Key);
  // No command is passed, so the level manager falls back to LevelBaseCommand, which loads a
  // level's scene directly without a transition scene.
  LevelManager::SP().Init();
  DragManager::SP().Init();
  if (Steps().hexagonDragInit) Steps().hexagonDragInit();
  OTExecuteMgr::SP().Init(BNExecuteTag::TagMaxNum);
  if (Steps().achievementInit) Steps().achievementInit();
  // NextLevel invokes this when the current record has an empty NextID.
  LevelManager::SP().LevelOverAction.add(LevelManager::LevelOverHandle::Bind<&Launch::Func>());
  _initRes();
  _initCfg();
  // Needs the channel manager that _initCfg has just initialised from the platform table.
  _verifyChannel();
  // Before the progress is read: a first run's save may already fail.
  InstallSaveFailureNotice();
  // After the tables: the first-run progress unlocks levels from the level table.
  BNUserDataManager::SP().Init();
  _initChannel();
}

void Launch::_initRes() {
  BNAtlasManager::SP().LoadAtlas("SpriteAtlas/ItemAtlas");
  BNAtlasManager::SP().LoadAtlas("SpriteAtlas/StageUIAtlas");
}

void Launch::_initCfg() {
  for (const GameTable& t : GameTables()) t.table->InitFromResource(t.path);
  ChannelManager::SP().Init("Configs/ChannelPlatformCfg");
}

// Names are matched exactly, including case. "vivo" and "meizu" share the table of "oppo", and an
// empty or unknown name gets the default one.
std::string Launch::ChannelConfigFor(const std::string& channelName) {
  if (channelName == "appstore") return "Configs/ChannelAppStoreCfg";
  if (channelName == "googleplay") return "Configs/ChannelGooglePlayCfg";
  if (channelName == "taptap") return "Configs/ChannelTapTapCfg";
  if (channelName == "oppo" || channelName == "meizu" || channelName == "vivo") return "Configs/ChannelOppoCfg";
  if (channelName == "review") return "Configs/ChannelReviewNoAdsCfg";
  return "Configs/ChannelDefualtCfg";
}

void Launch::_verifyChannel() {
  // A channel record whose class names no platform leaves none.
  if (ChannelPlatform* platform = ChannelManager::Platform()) platform->VerifiedInfo();
  else engine::log::warning("Launch: the channel has no platform object; nothing to verify");
}

// The second Init of the channel manager: _initCfg gave it the platform table, this one gives it
// the table chosen by channel name.
void Launch::_initChannel() { ChannelManager::SP().Init(ChannelConfigFor(ChannelManager::ChannelName())); }

void Launch::Func() { BNLoadScene(LevelManager::StageScene); }

void Launch::PlayMusic() { BgmManager::Instance().PlayMusic(); }

// Neither scene is passed on; the choice of track is left to BgmManager.
void Launch::_onActiveSceneChanged(const engine::SceneInfo&, const engine::SceneInfo&) { PlayMusic(); }
