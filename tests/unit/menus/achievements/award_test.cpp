// Awards from a level's state machine, the card that announces them and the way from the card
// to the achievement screen.
#include <gtest/gtest.h>

#include "engine/fsm/state_machine_component.h"
#include "engine/scene/object_loader.h"
#include "menus/achievements/achievement_card.h"
#include "menus_world.h"
#include "ui/ot_ui_event.h"

namespace {

using menus_test::MenusWorld;

// Notes the last frame whose late update has run: work after it belongs to the end of the frame.
class LateUpdateSpy : public engine::Behaviour {
 public:
  long lastFrame = -1;
  void lateUpdate() override { lastFrame = engine::Time::frameCount(); }
};

constexpr const char* kTables = R"([
  {"ID": 1, "Path": ["Achievements/Ach1Zh", "Achievements/Ach1En"], "Level": 1},
  {"ID": 2, "Path": ["Achievements/Ach2Zh"], "Level": 1}
])";
constexpr const char* kLevelItems = R"([{"ID": "s1", "AchievementCount": 2}])";

class Awards : public MenusWorld {
 protected:
  void SetUp() override {
    MenusWorld::SetUp();
    useTables(kTables, kLevelItems);
    BNUserDataManager::SP().IsFrist(false);
    useScene("Welcome");
    // A level whose machine awards `AWARD` (an int variable) on the event AWARD, as often as sent.
    writeScene("Room", camera() + R"(, {"name": "Prize", "stateMachines": [{"variables": {"id": {"type": "int", "value": 1}},
      "states": [{"name": "Idle", "transitions": {"AWARD": "Award"}},
                 {"name": "Award", "actions": [{"type": "BNAchievement", "AchievementID": {"var": "id"}}],
                  "transitions": {"FINISHED": "Idle"}}]}]})");
  }
  // Title screen first (it places the card), then the level.
  void playWithCard() {
    open("Welcome");
    open("Room");
  }
  // The machine awards `id`; the frame that follows lasts `dt`.
  void award(int id, float dt = 0.02f) {
    auto* machine = find("Prize")->getComponent<engine::StateMachineComponent>();
    machine->machine().variables().findInt("id")->set(id);
    machine->machine().sendEvent("AWARD");
    frame(dt);
  }
  static engine::SceneObject* card() { return find("OTUICanvas/AchievementLayout/Card"); }
  static float cardX() { return card()->transform()->localPosition().x; }
  static std::string cardPicture() { return pictureOf(card()->getComponent<MZAchievementCard>()->m_Img->overrideSprite()); }
};

TEST_F(Awards, AnAwardIsSavedCountedAndAnnouncedOnce) {
  playWithCard();
  award(1);
  EXPECT_EQ(saved().Achievements, std::vector<int>{1});
  EXPECT_EQ(saved().Levels["s1"].unlockAchievement, 1);
  const int slides = engine::playingTweenCount();
  EXPECT_EQ(slides, 2);  // in and out again
  frames(10);
  award(1);
  frames(10);
  EXPECT_EQ(saved().Achievements, std::vector<int>{1});
  EXPECT_EQ(saved().Levels["s1"].unlockAchievement, 1);
  EXPECT_EQ(engine::playingTweenCount(), slides) << "the second award slid the card again";
  EXPECT_FALSE(AchievementMgr::SP().m_CurAchievementVo);
}

TEST_F(Awards, WithoutACardTheAwardWaitsInTheManager) {
  open("Room");  // started straight into the level: no title screen, no card
  award(2);
  EXPECT_EQ(saved().Achievements, std::vector<int>{2});
  ASSERT_TRUE(AchievementMgr::SP().m_CurAchievementVo);
  EXPECT_EQ(AchievementMgr::SP().m_CurAchievementVo->ID, 2);
  EXPECT_EQ(engine::playingTweenCount(), 0);
}

TEST_F(Awards, TheCardSlidesInStaysAndSlidesOut) {
  playWithCard();
  // Sampled against the game time since the award, the award's own frame included (0.05 s a
  // frame); half way through a slide out-quart has gone 15/16 of the way.
  award(1, 0.05f);
  struct Sample {
    double at;
    float x;
  };
  const Sample samples[] = {{0.05, 0}, {0.30, -154.7f}, {0.55, -165}, {1.50, -165}, {2.00, -165}, {2.25, -10.3f}, {2.55, 0}};
  double elapsed = 0.05;
  for (const Sample& s : samples) {
    while (elapsed + 1e-6 < s.at) {
      frame(0.05f);
      elapsed += 0.05;
    }
    EXPECT_NEAR(cardX(), s.x, 2.0f) << "at " << s.at << " s";
  }
}

struct LanguageCase {
  const char* language;
  int id;
  const char* picture;
};

class CardPicture : public Awards, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(CardPicture, FollowsTheLanguage) {
  engine::platform::setLanguageOverride(GetParam().language);
  playWithCard();
  award(GetParam().id);
  EXPECT_EQ(cardPicture(), GetParam().picture);
}

INSTANTIATE_TEST_SUITE_P(Cases, CardPicture,
                         ::testing::Values(LanguageCase{"zh-cn", 1, "Ach1Zh"}, LanguageCase{"zh-tw", 1, "Ach1En"},
                                           LanguageCase{"en", 1, "Ach1En"}, LanguageCase{"ja", 1, "Ach1En"},
                                           // One picture serves every language.
                                           LanguageCase{"en", 2, "Ach2Zh"}),
                         [](const auto& tc) {
                           std::string name = std::string(tc.param.language) + "_" + std::to_string(tc.param.id);
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

TEST_F(Awards, TappingTheCardOpensTheScreenAndClosesScreensAtTheEndOfThatFrame) {
  writeScene("AchievementScene", camera());
  playWithCard();
  award(1);
  frames(15);  // in place
  auto* spy = find("Prize")->addComponent<LateUpdateSpy>();
  long closedFrame = -1;
  bool afterLateUpdate = false, sceneStillOld = false;
  OTEventManager::SP().AddEvent(
      OTUIEvent::UIDestoryAll,
      [&](const std::string&, OTEventArgs&) {
        closedFrame = engine::Time::frameCount();
        afterLateUpdate = spy->lastFrame == closedFrame;
        sceneStillOld = activeScene() == "Room";
      },
      this);
  tap("OTUICanvas/AchievementLayout/Card/Img");
  EXPECT_EQ(closedFrame, engine::Time::frameCount()) << "the screens must close in the tap's frame";
  EXPECT_TRUE(afterLateUpdate) << "the screens must close at the end of the frame";
  EXPECT_TRUE(sceneStillOld);
  frames(1);
  EXPECT_EQ(activeScene(), "AchievementScene");
}

}  // namespace
