// The hint and answer flows: unlock order from each place a video starts, failed videos, the
// hint panel's buttons, the answer panel's pages, the lit hint button and adoption by the
// lose panel.
#include <gtest/gtest.h>

#include "engine/canvas/image.h"
#include "engine/object/scene_object.h"
#include "game/hints/answer_panel.h"
#include "game/common/bn_help_utils.h"
#include "game/screens/game_lose_panel.h"
#include "game/screens/game_ui.h"
#include "game/hints/tip_panel.h"
#include "screens_fixture.h"
#include "ui/ui_config.h"

namespace game_test {
namespace {

// Shared steps for the hint tests. The progress helpers work on level "s1" only, the one
// playLevel1 starts.
class HintFlow : public ScreensWorld {
 protected:
  // Changes the progress directly, with no video, so the analytics recorder stays empty until the
  // test itself starts one.
  void unlock(bool tip, bool answer) {
    if (tip) BNUserDataManager::SP().ChangeLevelDataTip("s1");
    if (answer) BNUserDataManager::SP().ChangeLevelDataAnswer("s1");
  }
  // Returns a copy, so call it again after each action. It dereferences the entry unchecked: "s1"
  // must already have one.
  UserLevelData progress() const { return *BNUserDataManager::SP().GetLevelData("s1"); }
  // Null until the hint panel has been opened, which the failed video test relies on.
  TipPanel* tipView() { return ctrl<TipPanelCtrl>(BNUIConfig::TipPanel).View(); }
  // Looks at the button's own active flag, not its parents'; a null reference counts as not shown.
  static bool shown(const engine::Ref<OTButtonScale>& b) { return b && b->sceneObject()->activeSelf(); }
};

// One row: the progress before the video, the progress its reward must leave, and which of the
// hint panel's two buttons is then offered.
struct UnlockCase {
  const char* name;
  bool tipBefore, answerBefore;
  bool tipAfter, answerAfter;
  bool showAnswerBtn;  // the hint panel offers the answer rather than another video
};

class HintUnlockOrder : public HintFlow, public ::testing::WithParamInterface<UnlockCase> {};

// Each row earns exactly one reward through the bar's real button. With the hint already unlocked
// and the answer not, the reward sets IsAnswer, leaves IsTip set, and the panel offers
// showAnswerBtn.
TEST_P(HintUnlockOrder, BarButtonRewardUnlocksTheNextStepAndOpensTheHint) {
  const UnlockCase& c = GetParam();
  playLevel1();
  unlock(c.tipBefore, c.answerBefore);
  // No frame is needed before the checks: the fake ads post the video's result from inside
  // ShowRewardedVideo, so the reward has been handled when invoke returns.
  ctrl<GameUICtrl>(BNUIConfig::GameUI).View()->TipBtn->onClick.invoke();

  EXPECT_EQ(progress().IsTip, c.tipAfter);
  EXPECT_EQ(progress().IsAnswer, c.answerAfter);
  ASSERT_NE(tipView(), nullptr);
  EXPECT_TRUE(tipView()->sceneObject()->activeInHierarchy());
  EXPECT_EQ(shown(tipView()->showAnswerBtn), c.showAnswerBtn);
  // The two buttons exclude each other, so one flag in the row settles both.
  EXPECT_EQ(shown(tipView()->getAnswerBtn), !c.showAnswerBtn);
  EXPECT_EQ(analysis->calls, (std::vector<std::string>{"begin 观看视频", "completed 观看视频"}));
}

// The rows walk the unlock order: nothing, then the hint, then the answer. In the third both are
// unlocked already, so the video changes no progress but still opens the panel.
INSTANTIATE_TEST_SUITE_P(Steps, HintUnlockOrder,
                         ::testing::Values(UnlockCase{"first_reward_unlocks_the_hint", false, false, true, false, false},
                                           UnlockCase{"second_reward_unlocks_the_answer", true, false, true, true, true},
                                           UnlockCase{"later_rewards_only_open_the_hint", true, true, true, true, true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(HintFlow, FailedVideoReportsAnEmptyCauseAndUnlocksNothing) {
  playLevel1();
  // The fake reads this when the video is shown, so it has to be set before the click.
  ads->videoResult = false;
  ctrl<GameUICtrl>(BNUIConfig::GameUI).onClickTipBtn();
  EXPECT_FALSE(progress().IsTip);
  EXPECT_EQ(ctrl<TipPanelCtrl>(BNUIConfig::TipPanel).View(), nullptr);
  // The recorder writes "failed", the name, a colon and the cause; the text ending at the colon
  // shows that the cause is empty.
  EXPECT_EQ(analysis->calls, (std::vector<std::string>{"begin 观看视频", "failed 观看视频:"}));
}

TEST_F(HintFlow, BarOpensWithTheLitHintButtonOnceTheHintIsUnlocked) {
  // Unlocked before the level starts, because the bar opens inside playLevel1 and must pick the
  // lit sprite at that moment.
  unlock(true, false);
  playLevel1();
  GameUI* bar = ctrl<GameUICtrl>(BNUIConfig::GameUI).View();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->TipBtn->image()->sprite(), bar->TipLight);
}

// Here the bar is already open when the hint is unlocked, so the same view has to swap its sprite;
// the pointer taken before the reward is used again after it.
TEST_F(HintFlow, FirstRewardLightsTheBarButton) {
  playLevel1();
  GameUI* bar = ctrl<GameUICtrl>(BNUIConfig::GameUI).View();
  EXPECT_NE(bar->TipBtn->image()->sprite(), bar->TipLight);
  ctrl<GameUICtrl>(BNUIConfig::GameUI).ineditor();
  EXPECT_EQ(bar->TipBtn->image()->sprite(), bar->TipLight);
}

TEST_F(HintFlow, HintPanelsOpenInsideTheBar) {
  playLevel1();
  ctrl<GameUICtrl>(BNUIConfig::GameUI).ineditor();
  EXPECT_EQ(tipView()->transform()->parent(), ctrl<GameUICtrl>(BNUIConfig::GameUI).View()->transform());
}

// Takes two steps in a row: ineditor() opens the hint with the answer still locked, then
// getAnswerBtn unlocks the answer. The hint's view is only deactivated, so tipView() can still be
// read afterwards.
TEST_F(HintFlow, GetAnswerUnlocksTheAnswerAndSwapsTheHintForTheAnswer) {
  playLevel1();
  ctrl<GameUICtrl>(BNUIConfig::GameUI).ineditor();
  tipView()->getAnswerBtn->onClick.invoke();
  EXPECT_TRUE(progress().IsAnswer);
  EXPECT_FALSE(tipView()->sceneObject()->activeSelf());
  AnswerPanel* answer = ctrl<AnswerPanelCtrl>(BNUIConfig::AnswerPanel).View();
  ASSERT_NE(answer, nullptr);
  EXPECT_TRUE(answer->sceneObject()->activeInHierarchy());
}

TEST_F(HintFlow, AfterALossTheLosePanelAdoptsTheHintAndGetsItsAdvertisementBack) {
  playLevel1();
  post(OTUIEvent::UIShow, {BNUIConfig::GameLosePanel});
  // With the bar gone, the lose panel is the one left to hold the hint.
  post(OTUIEvent::UIDestory, {BNUIConfig::GameUI});
  frame();
  // Opening the lose panel has already recorded calls of its own; they are dropped so the list
  // below starts at the click.
  ads->calls.clear();
  GameLosePanel* lose = ctrl<GameLosePanelCtrl>(BNUIConfig::GameLosePanel).View();
  lose->TipBtn->onClick().invoke();
  EXPECT_EQ(tipView()->transform()->parent(), lose->transform());
  tipView()->CloseView();
  // The rectangle goes before the video starts, and is back once the hint has been closed.
  EXPECT_EQ(ads->calls, (std::vector<std::string>{"hide rect", "video", "show rect"}));
}

// Unlike the test above, the bar is not destroyed, so both screens could hold the hint; the one
// opened last must win.
TEST_F(HintFlow, WhileBothAreOpenTheNewestScreenAdoptsThePanel) {
  playLevel1();
  post(OTUIEvent::UIShow, {BNUIConfig::GameLosePanel});
  ctrl<GameLosePanelCtrl>(BNUIConfig::GameLosePanel).ineditor();
  EXPECT_EQ(tipView()->transform()->parent(), ctrl<GameLosePanelCtrl>(BNUIConfig::GameLosePanel).View()->transform());
}

// One row: the clicks made in order from the opening page, then the page, counted from 0, and the
// buttons they must leave.
struct PageCase {
  const char* name;
  std::vector<int> clicks;  // +1 next, -1 previous
  const char* level;        // s2 has one answer page, s1 two
  int page;
  bool pre, next;
};

class AnswerPages : public HintFlow, public ::testing::WithParamInterface<PageCase> {};

// Checks the page number, both buttons, the text and the picture after the last click, so a page
// change that updates only some of them fails.
TEST_P(AnswerPages, ButtonsLeadOnlyWherePagesAre) {
  const PageCase& c = GetParam();
  // Both scenes are written because the row decides whether "s1" or "s2" is started.
  writeScene("Level1", levelObjects(1, 1));
  writeScene("Level2", levelObjects(1, 1));
  // A table of its own: the shipped levels' page counts change as their answers are written.
  ASSERT_TRUE(AnswerVoCfgMgr::SP().Reload(R"([
    {"LevelID": 1, "TipImg": "Levels/Level1/Answer1", "LangTxt": {"en": "Open the drawer."}},
    {"LevelID": 1, "TipImg": "Levels/Level1/Answer2", "LangTxt": {"en": "Drag the key onto the door."}},
    {"LevelID": 2, "TipImg": "Levels/Level2/Answer1", "LangTxt": {"en": "Light the torch."}}])", "test answers"));
  LevelManager::SP().CreateLevel(c.level);
  frame();
  frame();
  post(OTUIEvent::UIShow, {BNUIConfig::AnswerPanel});
  AnswerPanelCtrl& answer = ctrl<AnswerPanelCtrl>(BNUIConfig::AnswerPanel);
  ASSERT_NE(answer.View(), nullptr);
  // Goes to the controller rather than the button, so a row can also press where the button is
  // hidden, as "one_page_has_no_buttons" does.
  for (int click : c.clicks) click > 0 ? answer.onClickNextBtn() : answer.onClickPreBtn();
  EXPECT_EQ(answer.Page(), c.page);
  EXPECT_EQ(shown(answer.View()->PreBtn), c.pre);
  EXPECT_EQ(shown(answer.View()->NextBtn), c.next);
  // The expected text is looked up in the same table by the level's AnswerID and the system's
  // language, not written out here.
  const auto& pages = *AnswerVoCfgMgr::SP().GetGroup(LevelManager::SP().CurLevelVo()->AnswerID);
  EXPECT_EQ(answer.View()->TipText->text(), pages[static_cast<std::size_t>(c.page)].GetLang(BNHelpUtils::SystemLanguage()));
  EXPECT_NE(answer.View()->TipImg->sprite(), nullptr);
}

// For {1, 1} on "s1" the page goes 0, 1 and stays 1, leaving only the previous button; {-1} stays
// at 0 with only the next one.
INSTANTIATE_TEST_SUITE_P(Pages, AnswerPages,
                         ::testing::Values(PageCase{"one_page_has_no_buttons", {1}, "s2", 0, false, false},
                                           PageCase{"first_of_two_only_next", {}, "s1", 0, false, true},
                                           PageCase{"last_of_two_only_previous", {1}, "s1", 1, true, false},
                                           PageCase{"next_past_the_end_stays_on_the_last", {1, 1}, "s1", 1, true, false},
                                           PageCase{"previous_before_the_start_stays_first", {-1}, "s1", 0, false, true},
                                           PageCase{"back_and_forth", {1, -1, 1}, "s1", 1, true, false}),
                         [](const auto& p) { return std::string(p.param.name); });

// The page is kept by the controller, which outlives the closing of its view. This test uses the
// table SetUp loaded, so "s1" needs at least two answer pages there.
TEST_F(HintFlow, ReopeningTheAnswerReturnsToTheLastPage) {
  playLevel1();
  post(OTUIEvent::UIShow, {BNUIConfig::AnswerPanel});
  AnswerPanelCtrl& answer = ctrl<AnswerPanelCtrl>(BNUIConfig::AnswerPanel);
  answer.onClickNextBtn();
  answer.View()->CloseView();
  post(OTUIEvent::UIShow, {BNUIConfig::AnswerPanel});
  EXPECT_EQ(answer.Page(), 1);
  EXPECT_TRUE(answer.View()->sceneObject()->activeInHierarchy());
}

}  // namespace
}  // namespace game_test
