/*
 * Checks the audio manager's bookkeeping against what the null mixer reports as playing. Sounds
 * are kept in a linked list, newest first, with loops also found by name, while the music is held
 * apart from both. Stopping a sound silences it at once, but its list entry and source stay until
 * the next Update, so the tests look at the counts before and after that call. Game time moves
 * only through the fixture's frame call.
 */
#include <functional>

#include "audio_test_support.h"
#include "engine/platform/log.h"
#include "engine/sound/audio_clip.h"
#include "engine/sound/audio_source.h"

namespace {

using AudioManager = AudioFixture;

// Looped sounds count as one by name, whether started and stopped by path or by clip.
TEST_F(AudioManager, ALoopedSoundPlaysOnceByNameAndStopsOnce) {
  // The key is the last part of the path, which is why stopping "Other/DoorOpen" ends the loop
  // started from the clip at "Audio/DoorOpen".
  struct Case {
    const char* how;
    std::function<void(OTAudioManager&, std::shared_ptr<engine::AudioClip>)> play;
    std::function<void(OTAudioManager&, std::shared_ptr<engine::AudioClip>)> stop;
  } cases[] = {
      {"path, path", [](auto& m, auto) { m.PlaySound("Audio/DoorOpen", true); }, [](auto& m, auto) { m.StopSound("Audio/DoorOpen"); }},
      {"clip, path", [](auto& m, auto c) { m.PlaySound(c, true); }, [](auto& m, auto) { m.StopSound("Other/DoorOpen"); }},
      {"path, clip", [](auto& m, auto) { m.PlaySound("Audio/DoorOpen", true); }, [](auto& m, auto c) { m.StopSound(c); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    auto door = clip("Audio/DoorOpen");
    c.play(*manager, door);
    // The loop is already running, so neither of these two plays adds a source or a voice.
    manager->PlaySound("Audio/DoorOpen", true);
    manager->PlaySound(door, true);
    ASSERT_EQ(manager->LoopedSoundCount(), 1u);
    EXPECT_EQ(sources(), 1u);
    EXPECT_EQ(engine::audioBackend().playingCount(), 1);

    c.stop(*manager, door);
    EXPECT_EQ(manager->LoopedSoundCount(), 0u);
    EXPECT_EQ(engine::audioBackend().playingCount(), 0);
    // The stopped sound's source goes at the end-of-frame clean-up, not at the stop.
    EXPECT_EQ(sources(), 1u);
    EXPECT_EQ(listed(), 1u);
    manager->Update();
    EXPECT_EQ(sources(), 0u);
    EXPECT_EQ(listed(), 0u);
    c.stop(*manager, door);  // stopping again changes nothing
  }
}

TEST_F(AudioManager, WithSoundOffOneShotsCreateNothingWhileLoopsStartSilently) {
  // Volumes are set from 0 to 100 and reach the sources as fractions, so 40 below becomes 0.4.
  manager->SoundVolume(0);
  manager->PlaySound("Audio/Click", false);
  EXPECT_EQ(sources(), 0u);
  manager->PlaySound("Audio/DoorOpen", true);
  ASSERT_NE(manager->LoopedSound("DoorOpen"), nullptr);
  EXPECT_EQ(manager->LoopedSound("DoorOpen")->Volume(), 0.0f);
  // The silent loop holds a voice, so raising the volume later makes it audible without starting
  // it again.
  EXPECT_EQ(engine::audioBackend().playingCount(), 1);
  manager->SoundVolume(40);
  EXPECT_FLOAT_EQ(manager->LoopedSound("DoorOpen")->Volume(), 0.4f);
}

TEST_F(AudioManager, SoundVolumeReachesLoopedSoundsButNotOneShotsAlreadyPlaying) {
  manager->SoundVolume(50);
  manager->PlaySound("Audio/Win", false);
  manager->PlaySound("Audio/DoorOpen", true);
  manager->SoundVolume(20);
  // The list starts with the newest sound: DoorOpen follows the change to 0.2, and Win behind it
  // keeps the 0.5 it started with.
  const OTBaseAudio* newest = manager->SoundList();
  ASSERT_NE(newest, nullptr);
  EXPECT_EQ(newest->Name(), "DoorOpen");
  EXPECT_FLOAT_EQ(newest->Volume(), 0.2f);
  EXPECT_FLOAT_EQ(newest->Next->Volume(), 0.5f);
}

TEST_F(AudioManager, StopAllSoundLeavesTheMusicAndOneShotsPlaying) {
  manager->PlayMusic("bgm1");
  manager->PlaySound("Audio/Win", false);
  manager->PlaySound("Audio/DoorOpen", true);
  manager->PlaySound("Audio/Unlock", true);
  manager->StopAllSound();
  EXPECT_EQ(manager->LoopedSoundCount(), 0u);
  // The two voices left are the music and Win. Update then drops the two stopped loops, leaving
  // one entry, as the music is not in this list.
  EXPECT_EQ(engine::audioBackend().playingCount(), 2);
  manager->Update();
  EXPECT_EQ(listed(), 1u);
  EXPECT_EQ(manager->SoundList()->Name(), "Win");
  EXPECT_TRUE(manager->Music()->Source()->isPlaying());
}

// One-shot sounds stay listed while they play and go at the first clean-up after their end.
TEST_F(AudioManager, OneShotSoundsAreCleanedUpAfterTheyEndKeepingTheListLinked) {
  manager->PlaySound("Audio/Lose", false);   // 1.48 s
  manager->PlaySound("Audio/Click", false);  // 0.06 s
  manager->PlaySound("Audio/Win", false);    // 1.96 s
  ASSERT_EQ(listed(), 3u);
  struct Step {
    float dt;
    std::vector<std::string> left;  // newest first
  } steps[] = {
      {0.1f, {"Win", "Lose"}},
      {1.0f, {"Win", "Lose"}},
      {0.5f, {"Win"}},
      {0.5f, {}},
  };
  // The clock reads 0.1, 1.1, 1.6 and 2.1 s after the steps. Click (0.06 s) is gone at the first,
  // Lose (1.48 s) at the third and Win (1.96 s) at the fourth.
  for (const auto& s : steps) {
    frame(s.dt);
    std::vector<std::string> left;
    for (const OTBaseAudio* a = manager->SoundList(); a; a = a->Next) {
      left.push_back(a->Name());
      // Click leaves from between Win and Lose, so its neighbours must be joined in both
      // directions.
      if (a->Next) {
        EXPECT_EQ(a->Next->Prev, a);
      }
    }
    EXPECT_EQ(left, s.left) << "at " << engine::Time::time() << " s";
    if (manager->SoundList()) {
      EXPECT_EQ(manager->SoundList()->Prev, nullptr);
    }
    EXPECT_EQ(sources(), s.left.size());
  }
}

TEST_F(AudioManager, TheMusicTrackAlreadySetIsLeftAsItIsAndTheAudioIsReused) {
  manager->MusicVolume(30);
  manager->PlayMusic("bgm1");
  const OTBaseAudio* music = manager->Music();
  ASSERT_NE(music, nullptr);
  engine::AudioSource* source = music->Source();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_TRUE(source->loop());
  EXPECT_FLOAT_EQ(source->volume(), 0.3f);

  // The name given is the track wanted next, not the one to stop: the current track's own name
  // leaves it playing, and a different name stops it.
  manager->StopMusic("bgm1");  // the track set now: nothing
  EXPECT_TRUE(source->isPlaying());
  manager->StopMusic("bgm2");
  EXPECT_FALSE(source->isPlaying());
  // Stopping does not clear the track that is set, so asking for bgm1 again counts as no change
  // and stays silent. Only a different track starts the source.
  manager->PlayMusic("bgm1");
  EXPECT_FALSE(source->isPlaying());

  manager->PlayMusic("bgm2");
  EXPECT_EQ(manager->Music(), music);
  EXPECT_EQ(music->Source(), source);
  EXPECT_EQ(music->File(), "bgm2");
  EXPECT_TRUE(source->isPlaying());
  manager->MusicVolume(80);
  EXPECT_FLOAT_EQ(source->volume(), 0.8f);
  EXPECT_EQ(sources(), 1u);
}

// The game's tracks are found by their names alone and play as long stereo Ogg loops, not as
// the short mono WAV loops they replaced.
TEST_F(AudioManager, EachMusicTrackPlaysByNameAsALoopOfOverAMinuteInStereoOgg) {
  for (const char* track : {"bgm1", "bgm2", "bgm3"}) {
    SCOPED_TRACE(track);
    manager->PlayMusic(track);
    ASSERT_NE(manager->Music(), nullptr);
    engine::AudioSource* source = manager->Music()->Source();
    ASSERT_NE(source, nullptr);
    ASSERT_NE(source->clip(), nullptr);
    const engine::AudioClip& clip = *source->clip();
    EXPECT_EQ(clip.name(), track);
    EXPECT_EQ(clip.format(), engine::AudioFormat::Ogg);
    EXPECT_EQ(clip.channels(), 2);
    EXPECT_EQ(clip.sampleRate(), 44100);
    EXPECT_GE(clip.length(), 60.0);
    EXPECT_TRUE(source->loop());
    EXPECT_TRUE(source->isPlaying());
  }
}

TEST_F(AudioManager, EmptyNamesNullClipsAndMissingClipsPlayNothing) {
  engine::LogCapture log;
  manager->PlaySound("", false);
  manager->PlaySound(std::shared_ptr<engine::AudioClip>(), true);
  manager->PlaySound("Audio/Missing", false);
  manager->PlaySound("Audio/Missing", true);
  manager->PlayMusic("");
  manager->PlayMusic("Missing");
  manager->StopSound("");
  manager->StopSound(std::shared_ptr<engine::AudioClip>());
  manager->StopSound("NotPlaying");
  // Neither the one-shot nor the looped request for a missing clip may leave an empty source
  // behind.
  EXPECT_EQ(sources(), 0u);
  EXPECT_EQ(manager->LoopedSoundCount(), 0u);
  EXPECT_EQ(manager->Music(), nullptr);
  EXPECT_TRUE(log.contains("no sound clip at \"Audio/Missing\""));
  EXPECT_TRUE(log.contains("no music clip at \"Missing\""));
}

// The audio root is the director's; if it goes anyway, the manager forgets its sounds instead
// of keeping pointers to them.
TEST_F(AudioManager, SoundsWhoseRootWasDestroyedAreForgottenAtTheNextCleanUp) {
  manager->PlaySound("Audio/DoorOpen", true);
  // The fixture's root pointer must not be used after this, so the checks below go through the
  // manager alone and do not call sources().
  engine::World::get().destroyImmediate(root);
  manager->Update();
  EXPECT_EQ(listed(), 0u);
  EXPECT_EQ(manager->LoopedSoundCount(), 0u);
  engine::LogCapture log;
  // With no root to hold a source, the play is refused with a log message and no loop is recorded.
  manager->PlaySound("Audio/DoorOpen", true);
  EXPECT_EQ(manager->LoopedSoundCount(), 0u);
  EXPECT_TRUE(log.contains("the audio root is gone"));
}

}  // namespace
