#include "framework_reset.h"

#include <memory>

#include "audio/bgm_manager.h"
#include "audio/ot_audio_manager.h"
#include "core/director/ot_director.h"
#include "core/event_manager.h"
#include "core/execute_mgr.h"
#include "core/loom.h"
#include "core/schedule.h"
#include "data/achievement_cfg.h"
#include "data/bag_item_cfg.h"
#include "data/hint_cfg.h"
#include "data/level_cfg.h"
#include "data/mz27_cfg.h"
#include "data/ot_save_data.h"
#include "data/user_data_manager.h"
#include "engine/testing/engine_reset.h"
#include "game/common/bn_atlas_manager.h"
#include "game/common/resouces_manager.h"
#include "game/flow/launch.h"
#include "game/flow/level_manager.h"
#include "sdk/ads_debug.h"
#include "sdk/ads/ot_ads_manager.h"
#include "sdk/ads_utils.h"
#include "sdk/bn_ads_manager.h"
#include "sdk/bn_analysis.h"
#include "sdk/channel/channel_manager.h"
#include "sdk/plugin/ot_plugin_sdk_mgr.h"
#include "ui/drag_manager.h"
#include "ui/ot_input_module.h"
#include "ui/ot_native_dialogs.h"
#include "ui/ot_ui_adaptation.h"
#include "ui/ot_ui_manager.h"
#include "ui/ot_widgets_install.h"

namespace {

// The run's instance of a class with a public constructor, built again at its address.
template <class T>
void rebuild(T& instance) {
  std::destroy_at(&instance);
  std::construct_at(&instance);
}

}  // namespace

void resetFrameworkForTests() {
  // The layers the player starts on top of the engine, in the reverse of its start-up order, then
  // the objects, while the bus and the managers their callbacks reach are still there.
  uninstallWidgets();
  uninstallAdsDebug();
  uninstallDirector();
  uninstallNativeDialogs();
  OTUIMananger::SP().RemoveAllUICtrl();
  OTAudioManager::Destroy();
  engine::resetEngineForTests();

  // The bus and the scheduler before the managers: constructors register with them. Users go
  // before what they use (the progress takes its save handler out of the executor).
  Loom::ResetQueueForTests();
  rebuild(OTEventManager::SP());
  rebuild(OTSchedule::SP());
  AdsUtils::ResetForTests();
  OTAdsManager::ResetForTests();
  LevelManager::ResetForTests();
  BNUserDataManager::ResetForTests();
  rebuild(OTSaveData::SP());
  OTExecuteMgr::ResetForTests();
  DragManager::ResetForTests();
  OTUIMananger::ResetForTests();
  BNAtlasManager::ResetForTests();
  ResoucesManager::ResetForTests();
  BgmManager::ResetForTests();
  LevelVoCfgMgr::ResetForTests();
  LevelItemCfgMgr::ResetForTests();
  BagItemVoCfgMgr::ResetForTests();
  BagItemCombineVoCfgMgr::ResetForTests();
  TipVoCfgMgr::ResetForTests();
  AnswerVoCfgMgr::ResetForTests();
  AchievementVoCfgMgr::ResetForTests();
  AchievementMapCfgMgr::ResetForTests();
  MZ27InitVoCfgMgr::ResetForTests();
  MZ27SuccessVoCfgMgr::ResetForTests();
  ChannelManager::ResetForTests();
  ChannerlPlatformVoCfgMgr::ResetForTests();
  ChannelInfoVoCfgMgr::ResetForTests();

  BNADSManager::Init(nullptr);
  BNADSManager::BannerAdsID = "banner";
  BNADSManager::RectAdsID = "rect";
  BNADSManager::InterstitialAdsID = "interstitial";
  BNADSManager::RewardedvideoAdsID = "rewardedvideo";
  BNAnalysis::Init(nullptr);
  OTPluginSDKMgr::ResetForTests();
  Launch::Key.clear();
  // Tests run on desktop builds, whose input module starts in the desktop family.
  OTInputModule::SetDesktopFamily(true);
  OTSetUIAdaptationSource(nullptr);
}
