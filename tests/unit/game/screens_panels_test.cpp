// The in-game screens' events and controls: the level number, the stage buttons under touch
// bans, the settings panel's volume and save requests, and the result panels' opening steps.
#include <gtest/gtest.h>

#include "data/level_cfg.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_layout.h"
#include "engine/object/scene_object.h"
#include "engine/render/sprite.h"
#include "engine/scene/resources.h"
#include "game/common/bn_help_utils.h"
#include "game/flow/launch.h"
#include "game/screens/game_lose_panel.h"
#include "game/screens/game_ui.h"
#include "game/screens/game_win_panel.h"
#include "game/screens/set_up_panel.h"
#include "screens_fixture.h"
#include "ui/ot_ui_manager.h"
#include "ui/ui_config.h"

namespace game_test {
namespace {

// Short ways to the bar and the settings, and a counter of save requests for tests that call
// countSaves first.
class Screens : public ScreensWorld {
 protected:
  GameUI* bar() { return ctrl<GameUICtrl>(BNUIConfig::GameUI).View(); }
  SetUpPanelCtrl& setUp() { return ctrl<SetUpPanelCtrl>(BNUIConfig::SetUpPanel); }
  int saves = 0;
  // The handler is bound to this test object and only counts, so a test can tell how many requests
  // were carried out.
  void countSaves() {
    OTExecuteMgr::SP().RegisterHandler(BNExecuteTag::SaveUserData,
                                       OTExecuteMgr::SExecuteHandler::Bind<&Screens::onSave>(this));
  }
  void onSave() { ++saves; }
};

TEST_F(Screens, BarShowsTheLevelNumberAndIsTheDragLayer) {
  playLevel1();
  ASSERT_NE(bar(), nullptr);
  EXPECT_EQ(bar()->LevelTxt->text(), "1");  // s1 has Order 0
  // The opening bar makes itself the layer for dragged items and clears the reference when
  // destroyed; a stale one would point at a transform that is gone.
  EXPECT_EQ(BNHelpUtils::ItemDragLayer.get(), bar()->transform());
  post(OTUIEvent::UIDestory, {BNUIConfig::GameUI});
  EXPECT_FALSE(BNHelpUtils::ItemDragLayer);
}

// The table is a file: an Order at the top of int still shows its number, not a wrapped one.
TEST_F(Screens, BarShowsTheNumberOfALevelWhoseOrderIsTheLargestInt) {
  // Loaded before the level starts, since the bar shows the number when it opens. The number is
  // Order + 1, here 2147483647 + 1 = 2147483648, which a 32-bit int can't hold.
  ASSERT_TRUE(LevelVoCfgMgr::SP().Reload(
      R"([{"ID": "s1", "Path": "Level1", "Order": 2147483647, "AnswerID": 1, "NextID": "", "LockType": 0, "Img": "1"}])", "LevelCfg"));
  playLevel1();
  ASSERT_NE(bar(), nullptr);
  EXPECT_EQ(bar()->LevelTxt->text(), "2147483648");
}

TEST_F(Screens, TouchBanDisablesTheStageButtonsButKeepsThemVisible) {
  playLevel1();
  // The argument says whether touch is allowed, not whether it is banned: false disables the
  // buttons and true enables them again.
  post(BNEvent::GameTouchBan, {false});
  EXPECT_FALSE(bar()->NextStageBtn->enabled());
  EXPECT_FALSE(bar()->PreStageBtn->enabled());
  EXPECT_TRUE(bar()->StageBtnBox->activeSelf());
  post(BNEvent::GameTouchBan, {true});
  EXPECT_TRUE(bar()->NextStageBtn->enabled());
}

// The tag collects the reasons to hide the box as bits, and the two together make 3. Showing the
// box for one reason clears only that reason's bits, so it stays hidden after the switch's release
// and returns after the camera's.
TEST_F(Screens, StageBoxShowsOnlyWhenEveryReasonToHideItIsGone) {
  playLevel1();
  GameUICtrl& c = ctrl<GameUICtrl>(BNUIConfig::GameUI);
  c.onVisbleStageBtnBox(false, BNHelpUtils::StageVisbleBox_Camera_Mask);
  c.onVisbleStageBtnBox(false, BNHelpUtils::StageVisbleBox_Switch_Mask);
  EXPECT_EQ(c.VisbleTag(), 3);
  // The reasons were set by direct calls and are cleared by events; both ways must act on the same
  // tag.
  post(BNEvent::BNUI_GameUI_VisbleStageBtnBox, {true, BNHelpUtils::StageVisbleBox_Switch_Mask});
  EXPECT_FALSE(bar()->StageBtnBox->activeSelf());
  post(BNEvent::BNUI_GameUI_VisbleStageBtnBox, {true, BNHelpUtils::StageVisbleBox_Camera_Mask});
  EXPECT_TRUE(bar()->StageBtnBox->activeSelf());
}

TEST_F(Screens, MenuButtonOpensTheSettingsInsideTheBar) {
  playLevel1();
  bar()->MenuBtn->onClick.invoke();
  ASSERT_NE(setUp().View(), nullptr);
  EXPECT_EQ(setUp().View()->transform()->parent(), bar()->transform());
  // activeInHierarchy also needs the parents active, so this covers the bar the settings now sit
  // in.
  EXPECT_TRUE(setUp().View()->sceneObject()->activeInHierarchy());
}

// One row: the slider's position from 0 to 1, the whole percentage it must store, and whether that
// counts as muted.
struct VolumeCase {
  const char* name;
  float slider;
  int stored;
  bool muted;
};

class SettingsVolume : public Screens, public ::testing::WithParamInterface<VolumeCase> {};

// Follows one value all the way: slider to stored volume, no save while moving, one save on
// closing, and the same value back on reopening.
TEST_P(SettingsVolume, SliderStoresTheVolumeAndTheMuteLookAndSavesOnClose) {
  const VolumeCase& c = GetParam();
  countSaves();
  playLevel1();
  frame();
  // Starting the level may request saves as well; the frame before lets them run so that they
  // aren't counted here.
  saves = 0;
  post(OTUIEvent::UIShow, {BNUIConfig::SetUpPanel});
  setUp().View()->SoundSlider->setValue(c.slider);
  EXPECT_EQ(BNUserDataManager::SP().SoundVolume(), c.stored);
  // IsSound() is true when the sound is muted, the opposite of what its name suggests, and so
  // agrees with the toggle's disabled look.
  EXPECT_EQ(BNUserDataManager::SP().IsSound(), c.muted);
  EXPECT_EQ(setUp().View()->SoundToggle->isDisable(), c.muted);
  frame();
  EXPECT_EQ(saves, 0) << "nothing is saved while the slider moves";
  setUp().View()->CloseView();
  // A requested save is carried out during a frame, not inside CloseView, so the count is read
  // only after this.
  frame();
  EXPECT_EQ(saves, 1);
  post(OTUIEvent::UIShow, {BNUIConfig::SetUpPanel});
  // The slider is set from the stored percentage, so a truncated value comes back as 0.55, not as
  // the 0.555 it was moved to.
  EXPECT_FLOAT_EQ(setUp().View()->SoundSlider->value(), static_cast<float>(c.stored) / 100.0f);
  EXPECT_EQ(setUp().View()->SoundToggle->isDisable(), c.muted);
}

// 0.555 is 55.5 percent and is stored as 55: the fraction is cut off, not rounded up to 56.
INSTANTIATE_TEST_SUITE_P(Values, SettingsVolume,
                         ::testing::Values(VolumeCase{"zero_mutes", 0.0f, 0, true},
                                           VolumeCase{"fractions_truncate", 0.555f, 55, false},
                                           VolumeCase{"full", 1.0f, 100, false}),
                         [](const auto& p) { return std::string(p.param.name); });

// Opening sets the slider from the stored volume; that must not pass for a change by the player,
// or each visit would cost a save.
TEST_F(Screens, OpeningTheSettingsUnchangedRequestsNoSave) {
  countSaves();
  playLevel1();
  frame();
  saves = 0;
  post(OTUIEvent::UIShow, {BNUIConfig::SetUpPanel});
  setUp().View()->CloseView();
  frame();
  EXPECT_EQ(saves, 0);
}

// The settings are deactivated but their view lives on, so it can be read after the click. The
// first reward unlocks the hint even from this button, hence IsTip and not IsAnswer.
TEST_F(Screens, SettingsAnswerButtonHidesTheSettingsBeforeTheVideo) {
  playLevel1();
  post(OTUIEvent::UIShow, {BNUIConfig::SetUpPanel});
  setUp().View()->AnswerBtn->onClick.invoke();
  EXPECT_FALSE(setUp().View()->sceneObject()->activeSelf());
  EXPECT_TRUE(BNUserDataManager::SP().GetLevelData("s1")->IsTip);
}

// One row: which result panel opens, and whether a picture was handed to it beforehand.
struct ResultCase {
  const char* name;
  int uiId;
  bool withSprite;
};

class ResultPanels : public Screens, public ::testing::WithParamInterface<ResultCase> {};

// The win and lose panels must behave alike here, so one body checks the picture, the layout, the
// user data and the advertisements for both.
TEST_P(ResultPanels, OpenWithThePictureSwapTheBannerForTheRectangleAndForgetTheData) {
  const ResultCase& c = GetParam();
  playLevel1();
  auto sprite = engine::Resources::load<engine::Sprite>("UI/Result/TagEscaped");
  ASSERT_TRUE(sprite);
  // Posted before UIShow, because the panel takes its picture from the user data while it opens.
  if (c.withSprite) post(OTUIEvent::UIUserData, {c.uiId, sprite});
  ads->calls.clear();
  post(OTUIEvent::UIShow, {c.uiId});
  OTUIBaseCtrl* panel = OTUIMananger::SP().GetUICtrl(c.uiId);
  // The two views are different types, so each is reached through its own controller; from here on
  // only the common Image matters.
  engine::Image* tag = c.uiId == BNUIConfig::GameWinPanel
                           ? ctrl<GameWinPanelCtrl>(c.uiId).View()->TagImg.get()
                           : ctrl<GameLosePanelCtrl>(c.uiId).View()->TagImg.get();
  EXPECT_EQ(tag->enabled(), c.withSprite);
  if (c.withSprite) {
    EXPECT_EQ(tag->sprite(), sprite);
  }
  // As the layout places them: the buttons sit under the picture, or close under the banner
  // when there is none, never over either.
  engine::SceneObject* box = tag->sceneObject()->parent();
  // Adds the rectangle's own lower edge to its position: a child placed at y 100 whose rectangle
  // starts at -20 has its bottom at 80, and with a height of 40 its top at 120.
  auto bottom = [box](const char* child) {
    engine::UIRect* r = box->find(child)->rect();
    return engine::layoutLocalPosition(*r).y + engine::localRect(*r).y;
  };
  auto top = [box, &bottom](const char* child) { return bottom(child) + engine::localRect(*box->find(child)->rect()).height; };
  // Measured from whatever is directly above the buttons, the picture or else the banner. Below 0
  // they would overlap; from 60 on they would sit too far away.
  const float gap = bottom(c.withSprite ? "TagImg" : "Banner") - top("HomeBtn");
  EXPECT_GE(gap, 0);
  EXPECT_LT(gap, 60);
  if (c.withSprite) {
    EXPECT_GE(bottom("Banner"), top("TagImg"));
  }
  // The box shrinks from 600 to 360 when there is no picture to make room for.
  EXPECT_EQ(engine::rectSize(*box->rect()).y, c.withSprite ? 600 : 360);
  // The data is used up by the opening, so a later one without a picture can't show this one
  // again.
  EXPECT_FALSE(panel->UserData().has_value());
  EXPECT_EQ(ads->calls, (std::vector<std::string>{"hide banner", "show rect"}));
  ads->calls.clear();
  post(OTUIEvent::UIDestory, {c.uiId});
  // Destroying the panel takes its rectangle away and does not bring the banner back itself.
  EXPECT_EQ(ads->calls, (std::vector<std::string>{"hide rect"}));
}

// Both panels run with and without a picture, as the missing one changes the layout as well as the
// image.
INSTANTIATE_TEST_SUITE_P(Panels, ResultPanels,
                         ::testing::Values(ResultCase{"win_with_picture", BNUIConfig::GameWinPanel, true},
                                           ResultCase{"win_without_picture", BNUIConfig::GameWinPanel, false},
                                           ResultCase{"lose_with_picture", BNUIConfig::GameLosePanel, true},
                                           ResultCase{"lose_without_picture", BNUIConfig::GameLosePanel, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Screens, NextOnTheLastLevelReturnsToLevelSelectAndClosesTheWinPanel) {
  // The scene is written under the last level's own path, so the test holds when the level table
  // grows.
  writeScene(lastLevel().Path, levelObjects(1, 1));
  // Added before the level starts, so that it is in place when the next button finds no level to
  // go on to.
  LevelManager::SP().LevelOverAction.add(LevelManager::LevelOverHandle::Bind<&Launch::Func>());
  LevelManager::SP().CreateLevel(lastLevel().ID);
  frame();
  frame();
  post(OTUIEvent::UIShow, {BNUIConfig::GameWinPanel});
  ctrl<GameWinPanelCtrl>(BNUIConfig::GameWinPanel).View()->NextBtn->onClick.invoke();
  frame();
  frame();
  EXPECT_EQ(activeScene(), "StageScene");
  // The win panel's view is gone altogether, unlike the settings panel's, which is only hidden.
  EXPECT_EQ(ctrl<GameWinPanelCtrl>(BNUIConfig::GameWinPanel).View(), nullptr);
}

}  // namespace
}  // namespace game_test
