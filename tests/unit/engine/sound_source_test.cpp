/*
 * Checks how clip lengths are read from file headers and how audio sources start, pause, loop and
 * give up their voices. The header tests build small WAV and Ogg byte strings in memory, while the
 * playback tests drive sources through the frame loop with fixed steps, so clip time is counted in
 * frames and not by the clock. Most playback checks look at both the source and the backend's
 * voice count, because a source could report silence while its voice lives on. The last test swaps
 * the null backend for the SDL one.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/input/input.h"
#include "engine/input/input_setup.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/runtime/frame_loop.h"
#include "engine/runtime/time.h"
#include "engine/scene/resources.h"
#include "engine/sound/audio_source.h"
#include "engine/sound/mixer_library.h"
#include "engine/sound/sound.h"
#include "engine/testing/engine_reset.h"

namespace engine {
namespace {

const std::string kBeep = std::string(OT_TEST_DATA) + "/sound/beep.wav";  // 0.25 s, 8 kHz mono

// Appends the value low byte first, as RIFF and Ogg store it: 22050 (0x5622) becomes 22 56 00 00.
void put32(std::string& s, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

// An Ogg stream with a Vorbis identification page and a final page at `samples`; enough for the
// header reader, which never decodes audio.
std::string oggStream(int rate, int channels, std::uint64_t samples) {
  // Builds one page with a single segment. Its size has to fit one lacing byte below 255, since
  // 255 would mean that the packet goes on in another segment.
  auto page = [](std::uint64_t granule, const std::string& packet) {
    std::string p = "OggS";
    p += std::string(2, '\0');
    // Low half first, then high half, which together make one 64-bit little-endian granule
    // position.
    put32(p, static_cast<std::uint32_t>(granule));
    put32(p, static_cast<std::uint32_t>(granule >> 32));
    p += std::string(12, '\0');  // serial, sequence, checksum
    p.push_back(1);
    p.push_back(static_cast<char>(packet.size()));
    return p + packet;
  };
  std::string id = "\x01vorbis";
  put32(id, 0);
  id.push_back(static_cast<char>(channels));
  put32(id, static_cast<std::uint32_t>(rate));
  id += std::string(13, '\0');
  // The clip length comes from the granule of the last page; the first page carries 0 because it
  // holds only a header.
  return page(0, id) + page(samples, std::string(8, 'x'));
}

TEST(SoundClipHeaders, WavAndOggLengthsComeFromTheHeaders) {
  auto wav = AudioClip::loadFile(kBeep);
  ASSERT_TRUE(wav) << wav.error();
  EXPECT_EQ((*wav)->name(), "beep");
  EXPECT_DOUBLE_EQ((*wav)->length(), 0.25);
  EXPECT_EQ((*wav)->sampleRate(), 8000);

  // 66150 samples at 22050 per second give 3.0 s; the count is per channel, so stereo does not
  // halve it.
  auto ogg = readOggVorbisInfo(oggStream(22050, 2, 22050 * 3));
  ASSERT_TRUE(ogg) << ogg.error();
  EXPECT_DOUBLE_EQ(ogg->lengthSeconds, 3.0);
  EXPECT_EQ(ogg->channels, 2);
}

TEST(SoundClipHeaders, BrokenFilesAreErrorsThatSayWhy) {
  std::string riff = "RIFF";
  // The RIFF size of 4 covers just the "WAVE" tag, so the file is well formed but has no chunks.
  put32(riff, 4);
  riff += "WAVE";
  std::string dataFirst = riff + "data";
  put32(dataFirst, 0);
  // Each row is broken in a different way, and the reason text shows that the reader stopped at
  // that check and not at an earlier one.
  struct Case {
    const char* label;
    std::string bytes;
    bool ogg;
    const char* reason;
  } cases[] = {
      {"empty wav", "", false, "not a RIFF/WAVE"},
      {"wav without data", riff, false, "no data chunk"},
      {"data before fmt", dataFirst, false, "before a valid fmt"},
      {"ogg of other bytes", std::string(80, 'z'), true, "not an Ogg"},
      {"ogg without vorbis", "OggS" + std::string(80, '\0'), true, "not a Vorbis"},
  };
  for (const auto& c : cases) {
    auto info = c.ogg ? readOggVorbisInfo(c.bytes) : readWavInfo(c.bytes);
    ASSERT_FALSE(info) << c.label;
    EXPECT_NE(info.error().find(c.reason), std::string::npos) << c.label << ": got " << info.error();
  }
  auto missing = AudioClip::loadFile("/nonexistent/x.wav");
  ASSERT_FALSE(missing);
  EXPECT_NE(missing.error().find("/nonexistent/x.wav"), std::string::npos);
}

// Starts every test from a reset engine with the null backend, as the world, the frame loop and
// the backend are global and would carry over between tests.
class SoundSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetEngineForTests();
    ASSERT_TRUE(installSound("null"));
    clip = AudioClip::loadFile(kBeep).value();
  }
  void TearDown() override { resetEngineForTests(); }
  // Steps of 0.05 s make the 0.25 s clip last exactly five frames.
  static void frames(int n) {
    for (int i = 0; i < n; ++i) FrameLoop::get().runFrame(0.05f);
  }
  // The clip is set after the component joined an active object, so the tests start the source
  // themselves with play().
  AudioSource* makeSource(bool loop) {
    auto* source = World::get().createObject("Speaker")->addComponent<AudioSource>();
    source->setClip(clip);
    source->setLoop(loop);
    return source;
  }
  std::shared_ptr<AudioClip> clip;
};

TEST_F(SoundSourceTest, OneShotPlaysForItsLengthOfGameTime) {
  AudioSource* source = makeSource(false);
  source->play();
  frames(4);  // 0.20 s
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(audioBackend().playingCount(), 1);
  frames(1);  // 0.25 s: the clip has ended
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(audioBackend().playingCount(), 0);
}

TEST_F(SoundSourceTest, VoicesStandStillWhileTheApplicationIsPaused) {
  ASSERT_TRUE(installInput("scripted"));
  // Queues the event and runs a frame to have it handled, so each call also costs one frame of
  // time.
  auto application = [](InputEvent::Kind kind) {
    Input::queueEvent({kind, 0, {}, {}, KeyCode::None});
    frames(1);
  };
  AudioSource* early = makeSource(false);
  early->play();
  frames(2);          // 0.10 s of its 0.25 s
  application(InputEvent::Kind::Pause);
  AudioSource* late = makeSource(false);
  late->play();       // started in the background: it waits too
  frames(10);
  EXPECT_TRUE(early->isPlaying());
  EXPECT_TRUE(late->isPlaying());
  // A paused voice still counts as playing for its source; only the backend's paused count tells
  // the two apart.
  EXPECT_EQ(audioBackend().pausedCount(), 2);
  application(InputEvent::Kind::Resume);
  EXPECT_EQ(audioBackend().pausedCount(), 0);
  frames(2);          // with the frame that resumed, 0.15 s more: the rest of the early clip
  EXPECT_FALSE(early->isPlaying()) << "it had 0.15 s left";
  // The late clip has had 0.15 s by now, the resuming frame included; three more frames take it
  // past 0.25 s.
  EXPECT_TRUE(late->isPlaying());
  frames(3);
  EXPECT_FALSE(late->isPlaying());
}

TEST_F(SoundSourceTest, ScaledTimeStretchesPlayback) {
  AudioSource* source = makeSource(false);
  Time::setTimeScale(0.5f);
  source->play();
  frames(9);  // 0.45 s real, 0.225 s of game time
  EXPECT_TRUE(source->isPlaying());
  frames(1);
  EXPECT_FALSE(source->isPlaying());
  Time::setTimeScale(1);
}

TEST_F(SoundSourceTest, LoopPlaysUntilStoppedOrDisabled) {
  AudioSource* source = makeSource(true);
  source->play();
  // 2 s, or eight times the clip's length.
  frames(40);
  EXPECT_TRUE(source->isPlaying());
  source->stop();
  EXPECT_FALSE(source->isPlaying());

  source->play();
  source->sceneObject()->setActive(false);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(audioBackend().playingCount(), 0);
  source->play();  // inactive sources stay silent
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(SoundSourceTest, PlayOnAwakeStartsWhenEnabledAndReplayRestarts) {
  SceneObject* speaker = World::get().createObject("Speaker");
  // Deactivated before the component is added, so that the clip is already set when the source is
  // first enabled.
  speaker->setActive(false);
  auto* source = speaker->addComponent<AudioSource>();
  source->setClip(clip);
  speaker->setActive(true);
  EXPECT_TRUE(source->isPlaying());

  frames(4);
  source->play();  // from the beginning again
  // 0.40 s after the first start but only 0.20 s after the replay, so the source plays only if
  // play() rewound it. The count of 1 shows that the old voice was replaced, not joined by a
  // second.
  frames(4);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(audioBackend().playingCount(), 1);
}

TEST_F(SoundSourceTest, DestroyedSourceAndReplacedBackendLeaveNoVoice) {
  // A loop does not end by itself, so the voice can only go away through the destruction.
  AudioSource* source = makeSource(true);
  source->play();
  destroy(source->sceneObject());
  frames(1);
  EXPECT_EQ(audioBackend().playingCount(), 0);

  AudioSource* other = makeSource(true);
  other->play();
  ASSERT_TRUE(installSound("null"));
  EXPECT_FALSE(other->isPlaying());
  other->stop();  // a voice of the old backend is not sent to the new one
  EXPECT_EQ(audioBackend().playingCount(), 0);
}

TEST_F(SoundSourceTest, ClipsLoadByResourcePath) {
  // The root and the cache are shared by the whole process: the cache is emptied after each change
  // of root so that no clip from the other root is served, and the old root is put back at the
  // end.
  std::string savedRoot = Resources::root();
  Resources::setRoot(OT_TEST_DATA);
  Resources::clearCache();
  auto loaded = Resources::load<AudioClip>("sound/beep");
  ASSERT_TRUE(loaded);
  EXPECT_DOUBLE_EQ(loaded->length(), 0.25);
  LogCapture capture;
  EXPECT_FALSE(Resources::load<AudioClip>("sound/missing"));
  Resources::setRoot(savedRoot);
  Resources::clearCache();
}

// Through SDL_mixer on SDL's dummy audio driver: voices start, stop and take
// their own volume.
TEST_F(SoundSourceTest, SdlMixerVoicesStartAndStop) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);  // no sound card needed
  std::string why;
  ASSERT_TRUE(mixerLibrary(why)) << "SDL_mixer is installed with the build: " << why;
  ASSERT_TRUE(installSound("sdl"));
  if (std::string(audioBackend().name()) != "sdl") GTEST_SKIP() << "no audio device";
  AudioSource* a = makeSource(true);
  AudioSource* b = makeSource(false);
  a->play();
  b->play();
  a->setVolume(0.5f);
  EXPECT_TRUE(a->isPlaying());
  EXPECT_TRUE(b->isPlaying());
  EXPECT_EQ(audioBackend().playingCount(), 2);
  a->stop();
  EXPECT_FALSE(a->isPlaying());
  EXPECT_TRUE(b->isPlaying());
  // After uninstalling, audioBackend() still returns a usable backend, the null one.
  uninstallSound();
  EXPECT_STREQ(audioBackend().name(), "null");
}

}  // namespace
}  // namespace engine
