/*
 * Exercises the audio component of a level object, a plain audio source component and the choice
 * of music track, mostly by what they leave in the shared audio manager. The component starts
 * sounds at once or after a delay and keeps a record of the loops it started, which decides what
 * it stops when it is disabled or its scene goes. Since the manager finds only loops by name, the
 * delay tests play their sounds looped so that a start can be seen.
 */
#include <functional>

#include "audio/bgm_manager.h"
#include "audio/bn_audio_ctrl.h"
#include "audio/ot_audio_source.h"
#include "audio_test_support.h"
#include "engine/platform/log.h"

namespace {

class LevelAudio : public AudioFixture {
 protected:
  void SetUp() override {
    AudioFixture::SetUp();
    prop = engine::World::get().createObject("Door");
    ctrl = prop->addComponent<BNAudioCtrl>();
  }
  bool looping(const std::string& name) const { return manager->LoopedSound(name) != nullptr; }

  engine::SceneObject* prop = nullptr;
  BNAudioCtrl* ctrl = nullptr;
};

// Sound ids are clips under the game's audio folder ("Audio/" by default).
TEST_F(LevelAudio, DelayedPlaysWaitTheirTimeUnlessTheObjectGoesFirst) {
  struct Case {
    const char* what;
    float delay;
    std::function<void(engine::SceneObject* prop)> meanwhile;
    bool playedAtOnce;
    bool playedAfterDelay;
  } cases[] = {
      {"no delay", 0.0f, nullptr, true, true},
      {"delay at the threshold", 0.00001f, nullptr, true, true},
      {"half a second", 0.5f, nullptr, false, true},
      {"object deactivated first", 0.5f, [](engine::SceneObject* p) { p->setActive(false); }, false, false},
      {"object destroyed first", 0.5f, [](engine::SceneObject* p) { engine::destroy(p); }, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The fixture has already set up once, but an earlier case may have deactivated or destroyed
    // the prop, so each case builds a new world with its own prop and component.
    SetUp();
    ctrl->PlaySFXFSMAction("DoorOpen", c.delay, true);
    EXPECT_EQ(looping("DoorOpen"), c.playedAtOnce);
    if (c.meanwhile) c.meanwhile(prop);
    frame(0.3f);
    EXPECT_EQ(looping("DoorOpen"), c.playedAtOnce);
    // The two frames add up to 0.6 s, past the 0.5 s delay; after the first, at 0.3 s, it was
    // still pending.
    frame(0.3f);
    EXPECT_EQ(looping("DoorOpen"), c.playedAfterDelay);
    TearDown();
  }
}

TEST_F(LevelAudio, ClipPlaysWithADelayLikeSoundIds) {
  ctrl->PlaySoundFSMAction(clip("Audio/Unlock"), 0.2f, true);
  ctrl->PlaySoundFSMAction(nullptr, 0.0f, true);
  EXPECT_FALSE(looping("Unlock"));
  frame(0.25f);
  EXPECT_TRUE(looping("Unlock"));
}

TEST_F(LevelAudio, DisablingTheComponentStopsTheLoopsItStarted) {
  ctrl->PlayLoopSFX("DoorOpen");
  ctrl->PlayLoopSound(clip("Audio/Unlock"));
  manager->PlaySound("Audio/DrawerOpen", true);  // someone else's loop
  ctrl->setEnabled(false);
  EXPECT_FALSE(looping("DoorOpen"));
  EXPECT_FALSE(looping("Unlock"));
  EXPECT_TRUE(looping("DrawerOpen"));
  EXPECT_TRUE(ctrl->Sounds().empty());
}

TEST_F(LevelAudio, TheLevelsSceneGoingStopsItsLoopsButTheMusicPlaysOn) {
  manager->PlayMusic("bgm1");
  ctrl->PlayLoopSFX("DoorOpen");
  // Replacing the scene takes the prop and its component with it, while the music's source sits on
  // the persistent audio root and survives.
  engine::World::get().replaceActiveScene("Level2");
  EXPECT_FALSE(looping("DoorOpen"));
  EXPECT_TRUE(manager->Music()->Source()->isPlaying());
}

TEST_F(LevelAudio, ALoopStoppedBehindTheComponentsBackStaysRecordedThere) {
  auto door = clip("Audio/DoorOpen");
  ctrl->PlayLoopSound(door);
  manager->StopSound(door);
  // The manager stopped the loop but the component still has it recorded, so this play is ignored.
  // Only stopping it through the component clears the record and lets it start again.
  ctrl->PlayLoopSound(door);
  EXPECT_FALSE(looping("DoorOpen"));
  ctrl->StopLoopSound(door);
  ctrl->PlayLoopSound(door);
  EXPECT_TRUE(looping("DoorOpen"));
  // By id the same: the id is the key.
  ctrl->StopLoopSFX("DoorOpen");
  EXPECT_FALSE(looping("DoorOpen"));
}

TEST_F(LevelAudio, OneShotsAndMissingIdsAreNotRecorded) {
  engine::LogCapture log;
  ctrl->PlaySFX("Click");
  ctrl->PlaySound(clip("Audio/Ok"));
  ctrl->PlaySFX("NoSuchSound");
  ctrl->PlayLoopSFX("NoSuchSound");
  ctrl->PlaySFXFSMAction("NoSuchSound", 0.5f, true);
  ctrl->StopLoopSFX("Click");
  EXPECT_TRUE(ctrl->Sounds().empty());
  // The two are Click and Ok. The missing id adds nothing, and its delayed play has not come due
  // because no frame runs here.
  EXPECT_EQ(listed(), 2u);
  EXPECT_EQ(manager->LoopedSoundCount(), 0u);
}

TEST_F(LevelAudio, AnAudioSourceComponentStopsOnlyLoopedClips) {
  auto* looped = prop->addComponent<OTAudioSource>();
  looped->m_AudioClip = clip("Audio/DoorOpen");
  looped->m_Loop = true;
  auto* once = prop->addComponent<OTAudioSource>();
  once->m_AudioClip = clip("Audio/Win");
  looped->Play();
  once->Play();
  looped->Stop();
  once->Stop();
  EXPECT_FALSE(looping("DoorOpen"));
  EXPECT_EQ(engine::audioBackend().playingCount(), 1);
}

// The rows sit on both sides of each change of track: 13 and 14, 23 and 24, 30 and 31. Past 30 the
// choice returns to bgm1, which is also the answer for names without a level number.
TEST(BgmChoice, LevelNumbersInTheSceneNameChooseTheTrack) {
  struct Case {
    const char* scene;
    const char* track;
  } cases[] = {
      {"Level13", "bgm1"}, {"Level14", "bgm2"}, {"Level23", "bgm2"}, {"Level24", "bgm3"},
      {"Level30", "bgm3"}, {"Level31", "bgm1"}, {"Level1", "bgm1"},  {"Welcome", "bgm1"},
      {"StageScene", "bgm1"},
  };
  for (const auto& c : cases) EXPECT_EQ(BgmManager::TrackFor(c.scene), c.track) << c.scene;
  engine::LogCapture log;
  EXPECT_EQ(BgmManager::TrackFor("LevelSelect"), "bgm1");
  EXPECT_TRUE(log.contains("no level number"));
}

TEST_F(LevelAudio, TheMusicFollowsTheActiveScene) {
  engine::World::get().replaceActiveScene("Level24");
  BgmManager::Instance().PlayMusic();
  ASSERT_NE(manager->Music(), nullptr);
  EXPECT_EQ(manager->Music()->File(), "bgm3");
  EXPECT_TRUE(manager->Music()->Source()->isPlaying());
}

}  // namespace
