/*
 * Builds the world the screen tests run in: the level world plus a controller for each in-game
 * screen, the hint and answer tables and a canvas, with null sound and recorders for ads and
 * analytics. SetUp prepares all this before each test. After it, playLevel1 starts a level and
 * empties the recorders, and ctrl hands out the registered controllers by id.
 */
#include "screens_fixture.h"

#include "engine/canvas/canvas_setup.h"
#include "engine/object/scene_object.h"
#include "engine/sound/sound.h"
#include "engine/tween/tween.h"
#include "engine/scene/object_loader.h"
#include "game/hints/answer_panel.h"
#include "game/screens/game_lose_panel.h"
#include "game/screens/game_ui.h"
#include "game/screens/game_win_panel.h"
#include "game/screens/guide_panel.h"
#include "game/screens/set_up_panel.h"
#include "game/hints/tip_panel.h"
#include "data/hint_cfg.h"
#include "ui/ot_ui_manager.h"
#include "ui/ui_config.h"

namespace game_test {

namespace {

template <class TCtrl>
void registerCtrl(int uiId) {
  // ASSERT_TRUE leaves only this helper, so after a failed registration SetUp still goes on to the
  // next one.
  ASSERT_TRUE(OTUIMananger::SP().RegisterUICtrl(uiId, std::make_unique<TCtrl>(UIConfig::GetOTUIVo(uiId))));
}

}  // namespace

void ScreensWorld::SetUp() {
  LevelWorld::SetUp();
  // Comes before the registrations, which build each controller from its UIConfig record.
  UIConfig::Init();
  registerCtrl<GameUICtrl>(BNUIConfig::GameUI);
  registerCtrl<GameWinPanelCtrl>(BNUIConfig::GameWinPanel);
  registerCtrl<GameLosePanelCtrl>(BNUIConfig::GameLosePanel);
  registerCtrl<TipPanelCtrl>(BNUIConfig::TipPanel);
  registerCtrl<SetUpPanelCtrl>(BNUIConfig::SetUpPanel);
  registerCtrl<AnswerPanelCtrl>(BNUIConfig::AnswerPanel);
  registerCtrl<GuidePanelCtrl>(BNUIConfig::GuidePanel);
  ASSERT_TRUE(TipVoCfgMgr::SP().InitFromResource("Configs/TipCfg"));
  ASSERT_TRUE(AnswerVoCfgMgr::SP().InitFromResource("Configs/AnswerCfg"));
  ASSERT_TRUE(engine::installSound("null"));
  ASSERT_TRUE(engine::installCanvas());
  ASSERT_TRUE(engine::installTweens());
  BNADSManager::Init(ads);
  BNAnalysis::Init(analysis);
  canvas = engine::ObjectLoader::instantiate("OTUICanvas", nullptr);
  ASSERT_NE(canvas, nullptr);
  canvas->setPersistent();
  // The guide opens on the first level of a save; these tests look at other screens.
  BNUserDataManager::SP().IsGuide(true);
}

void ScreensWorld::playLevel1() {
  writeScene("Level1", levelObjects(2, 1));
  LevelManager::SP().CreateLevel("s1");
  frame();
  frame();
  // Emptied last, so tests compare only the calls made after the level has opened.
  analysis->calls.clear();
  ads->calls.clear();
}

// The cast is unchecked: TCtrl must be the type that SetUp registered under uiId.
template <class TCtrl>
TCtrl& ScreensWorld::ctrl(int uiId) {
  return *static_cast<TCtrl*>(OTUIMananger::SP().GetUICtrl(uiId));
}

// The template's body is in this file only, so a controller type needs an instantiation here
// before another test file can link against it.
template GameUICtrl& ScreensWorld::ctrl<GameUICtrl>(int);
template GameLosePanelCtrl& ScreensWorld::ctrl<GameLosePanelCtrl>(int);
template GameWinPanelCtrl& ScreensWorld::ctrl<GameWinPanelCtrl>(int);
template TipPanelCtrl& ScreensWorld::ctrl<TipPanelCtrl>(int);
template SetUpPanelCtrl& ScreensWorld::ctrl<SetUpPanelCtrl>(int);
template AnswerPanelCtrl& ScreensWorld::ctrl<AnswerPanelCtrl>(int);

}  // namespace game_test
