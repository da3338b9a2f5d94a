// The title screen, played: the sound switch, the first run's way to the opening, the
// achievement card it places, and the opening's way back.
#include <gtest/gtest.h>

#include "audio/ot_audio_manager.h"
#include "menus/achievements/achievement_card.h"
#include "menus_world.h"
#include "ui/ot_button_toggle.h"

namespace {

using menus_test::MenusWorld;

class WelcomeScreen : public MenusWorld {
 protected:
  void SetUp() override {
    MenusWorld::SetUp();
    useScene("Welcome");
    writeScene("StartScene", camera());
  }
  static int cards() {
    return static_cast<int>(uiCanvas()->getComponentsInChildren<MZAchievementCard>(true).size());
  }
};

struct SoundCase {
  const char* name;
  bool mutedBefore;
  int volumeBefore;
  bool mutedAfter;
  int volumeAfter;
};

class SoundSwitch : public WelcomeScreen, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(SoundSwitch, SetsBothVolumesAndSavesAtTheEndOfTheFrame) {
  const SoundCase& c = GetParam();
  BNUserDataManager& progress = BNUserDataManager::SP();
  progress.IsFrist(false);
  progress.SoundVolume(c.volumeBefore);
  progress.IsSound(c.mutedBefore);
  open("Welcome");
  auto* toggle = find("Canvas/SoundBtn")->getComponent<OTButtonToggle>();
  // The switch shows the stored setting without switching anything.
  EXPECT_EQ(toggle->isDisable(), c.mutedBefore);
  EXPECT_EQ(progress.SoundVolume(), c.volumeBefore);

  tap("Canvas/SoundBtn");
  EXPECT_EQ(toggle->isDisable(), c.mutedAfter);
  EXPECT_EQ(progress.IsSound(), c.mutedAfter);
  EXPECT_EQ(progress.SoundVolume(), c.volumeAfter);
  EXPECT_EQ(OTAudioManager::SP()->MusicVolume(), c.volumeAfter);
  EXPECT_EQ(OTAudioManager::SP()->SoundVolume(), c.volumeAfter);
  UserData file = saved();
  EXPECT_EQ(file.IsSound, c.mutedAfter);
  EXPECT_EQ(file.SoundVolume, c.volumeAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, SoundSwitch,
                         ::testing::Values(SoundCase{"OffMutes", false, 60, true, 0},
                                           SoundCase{"OnAfterMuting", true, 0, false, 60},
                                           // Switching on always gives 60, whatever the volume was.
                                           SoundCase{"OnFromALowVolume", true, 25, false, 60},
                                           SoundCase{"OffFromALoudVolume", false, 95, true, 0}),
                         [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(WelcomeScreen, FirstRunGoesToTheOpeningOnceAndRemembersIt) {
  ASSERT_TRUE(BNUserDataManager::SP().IsFrist());
  open("Welcome");
  frames(1);
  EXPECT_EQ(activeScene(), "StartScene");
  EXPECT_FALSE(saved().IsFirst);

  // Back on the title screen in the same run, and after a restart that reads the save.
  open("Welcome");
  frames(1);
  EXPECT_EQ(activeScene(), "Welcome");
  BNUserDataManager::ResetForTests();
  BNUserDataManager::SP().Init();
  open("Welcome");
  frames(1);
  EXPECT_EQ(activeScene(), "Welcome");
}

TEST_F(WelcomeScreen, PlacesOneAchievementCardPerRun) {
  BNUserDataManager::SP().IsFrist(false);
  EXPECT_EQ(cards(), 0);
  open("Welcome");
  EXPECT_EQ(cards(), 1);
  open("Welcome");
  open("Welcome");
  EXPECT_EQ(cards(), 1);
  // Off the screen's right edge until an award slides it in.
  EXPECT_EQ(find("OTUICanvas/AchievementLayout/Card")->transform()->localPosition().x, 0);
}

TEST_F(WelcomeScreen, ButtonsLeadToLevelSelectAndTheOpening) {
  BNUserDataManager::SP().IsFrist(false);
  writeScene("StageScene", camera());
  open("Welcome");
  tap("Canvas/StoryBtn");
  frames(1);
  EXPECT_EQ(activeScene(), "StartScene");
  open("Welcome");
  tap("Canvas/StartBtn");
  frames(1);
  EXPECT_EQ(activeScene(), "StageScene");
}

TEST_F(WelcomeScreen, TheOpeningAdvancesOnTapsAndEndsOnTheTitleScreen) {
  BNUserDataManager::SP().IsFrist(false);
  useScene("StartScene");
  open("StartScene");
  EXPECT_TRUE(find("Canvas/Story/Panel1")->activeSelf());
  tap("Canvas/TapArea");
  frames(1);
  EXPECT_FALSE(find("Canvas/Story/Panel1")->activeSelf());
  EXPECT_TRUE(find("Canvas/Story/Panel2")->activeSelf());
  // The rest goes on by itself, a few seconds a picture, and then back to the title.
  frames(4 * 60, 0.05f);
  EXPECT_EQ(activeScene(), "Welcome");
}

}  // namespace
