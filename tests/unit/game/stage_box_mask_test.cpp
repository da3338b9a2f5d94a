// The stage-button box of the in-game bar during stage switches: a button-started switch hides
// it until the switch is over, a level's state machine hides it until it shows it again, and
// the box shows only when neither reason is left.
#include "level_fixture.h"

#include "engine/object/scene_object.h"
#include "engine/render/sprite.h"
#include "engine/sound/audio_clip.h"
#include "game/common/bn_help_utils.h"
#include "game/stages/bn_stage_actions.h"
#include "game/screens/game_ui.h"
#include "game/flow/level_scene.h"
#include "ui/ot_ui_manager.h"
#include "ui/ui_config.h"

namespace {

class StageBox : public game_test::LevelWorld {
 protected:
  void SetUp() override {
    LevelWorld::SetUp();
    UIConfig::Init();
    auto ctrl = std::make_unique<GameUICtrl>(UIConfig::GetOTUIVo(BNUIConfig::GameUI));
    bar = ctrl.get();
    ASSERT_TRUE(OTUIMananger::SP().RegisterUICtrl(BNUIConfig::GameUI, std::move(ctrl)));
  }
  void play(const std::string& extraComponent = "", const std::string& machines = "") {
    writeScene("Level1", camera() + R"(, {"name": "Level", "components": [{"type": "LevelScene", "m_TotalStage": 3})" +
                             extraComponent + "]" + machines + "}");
    LevelManager::SP().CreateLevel("s1");
    frame();
    ASSERT_NE(bar->View(), nullptr);
  }
  void cameraBox(bool visible) {
    BNCameraVisbleStageBox action;
    action.Visble = engine::FsmBool(visible);
    action.onEnter();
  }
  bool boxShown() const { return bar->View()->StageBtnBox->activeSelf(); }
  static float cameraX() { return engine::Camera::main()->transform()->position().x; }

  GameUICtrl* bar = nullptr;
};

TEST_F(StageBox, TheLevelsReasonOutlastsAButtonSwitch) {
  play();
  EXPECT_TRUE(boxShown());
  cameraBox(false);
  EXPECT_EQ(bar->VisbleTag(), BNHelpUtils::StageVisbleBox_Camera_Mask);
  bar->onClickNextStage();
  // The default transition ends the switch at once; the level's reason is still there.
  EXPECT_FLOAT_EQ(cameraX(), 8.55f);
  EXPECT_EQ(bar->VisbleTag(), BNHelpUtils::StageVisbleBox_Camera_Mask);
  EXPECT_FALSE(boxShown());
  cameraBox(true);
  EXPECT_EQ(bar->VisbleTag(), 0);
  EXPECT_TRUE(boxShown());
}

TEST_F(StageBox, AnAnimatedSwitchKeepsTheBoxHiddenUntilItsMiddle) {
  play(R"(, {"type": "BNStageTransitionStateMachine"})",
       R"(, "stateMachines": [{"name": "Fade", "states": [{"name": "Idle"}, {"name": "StartStageTransform"}]}])");
  auto* transition = engine::World::get().findByPath("Level")->getComponent<BNStageTransitionStateMachine>();
  bar->onClickNextStage();
  EXPECT_EQ(bar->VisbleTag(), BNHelpUtils::StageVisbleBox_Switch_Mask);
  EXPECT_FALSE(boxShown());
  EXPECT_FLOAT_EQ(cameraX(), 0);
  transition->TransformMiddle();
  EXPECT_EQ(bar->VisbleTag(), 0);
  EXPECT_TRUE(boxShown());
  EXPECT_FLOAT_EQ(cameraX(), 8.55f);
}

}  // namespace
